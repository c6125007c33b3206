#include "print/winners_pdf.h"

#include "print/winners_painter.h"
#include "print/winners_texts.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

namespace kasuberu {
namespace {

constexpr double kMarginMillimetres = 15;

} // namespace

bool WriteWinnersPdf(const WinnersDocument& document, const QString& path)
{
    // A save file, so that a failed write never leaves a half-written PDF under the name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral(u"カスベル"));
        writer.setTitle(kWinnersListTitle);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMillimetres, kMarginMillimetres,
                                                   kMarginMillimetres, kMarginMillimetres),
                                         QPageLayout::Millimeter));
        if (PaintWinners(document, writer) == 0) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

} // namespace kasuberu

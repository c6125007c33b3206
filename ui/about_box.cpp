#include "ui/about_box.h"

#include "ui/toolkit/program_look.h"
#include "version/version.h"

#include <QLabel>
#include <QPushButton>

namespace kasuberu {

TForm2::TForm2(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral(u"カスベルについて"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(376, 89);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(16, 16, 33, 33);
    // The picture stays empty until the icon resource is linked in.
    image1->setPixmap(ProgramIconPixmap());

    auto* label1 = new QLabel(QStringLiteral(u"カスベル"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(ProgramFont(21));
    label1->move(64, 16);
    label1->adjustSize();

    auto* label2 = new QLabel(QStringLiteral("Ver." KASUBERU_VERSION), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setFont(ProgramFont(16));
    label2->move(208, 40);
    label2->adjustSize();

    auto* label3 = new QLabel(QStringLiteral(u"お年玉くじ・宝くじ当たり番号チェッカー"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->move(64, 64);
    label3->adjustSize();

    auto* button1 = new QPushButton(QStringLiteral("OK"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(280, 16, 81, 25);
    button1->setFocus();
    connect(button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::Button1Click()
{
    accept();
}

} // namespace kasuberu

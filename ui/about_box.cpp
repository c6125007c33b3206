/*
 * Builds a fixed-size dialog entirely in the constructor, with the labels and button as child
 * widgets at pixel coordinates and no layout, so a longer text or a larger font means moving its
 * neighbours by hand.
 */
#include "ui/about_box.h"

#include "ui/toolkit/program_look.h"
#include "version/version.h"

#include <QLabel>
#include <QPushButton>

namespace kasuberu {

AboutBox::AboutBox(QWidget* parent) : ModalResultDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QStringLiteral(u"カスベルについて"));
    // This replaces the whole set of flags. CustomizeWindowHint turns off the default title bar
    // parts, so the title, system menu and close button have to be named one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(376, 89);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(16, 16, 33, 33);
    // The picture stays empty until the icon resource is linked in.
    icon->setPixmap(ProgramIconPixmap());

    auto* name = new QLabel(QStringLiteral(u"カスベル"), this);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setFont(ProgramFont(21));
    name->move(64, 16);
    // No layout sizes the label, so it is fitted to its text here, after setFont: the other order
    // would measure the old font.
    name->adjustSize();

    // KASUBERU_VERSION has to be a string literal, since the compiler joins it to "Ver." inside
    // the macro.
    auto* version = new QLabel(QStringLiteral("Ver." KASUBERU_VERSION), this);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setFont(ProgramFont(16));
    version->move(208, 40);
    version->adjustSize();

    auto* description = new QLabel(QStringLiteral(u"お年玉くじ・宝くじ当たり番号チェッカー"), this);
    description->setObjectName(QStringLiteral("descriptionLabel"));
    description->move(64, 64);
    description->adjustSize();

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(280, 16, 81, 25);
    okButton->setFocus();
    connect(okButton, &QPushButton::clicked, this, &AboutBox::accept);
}

} // namespace kasuberu

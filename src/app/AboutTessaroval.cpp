/*
 * Builds the whole window in the constructor: labels on a sunken frame, their styles, a grid, and
 * last the texts from LangText and the edition constants. A QLabel has no clicked signal, so the
 * dialog installs itself as event filter on the two link labels and turns a mouse release there
 * into the matching click method. Both click methods end in openLink, which hands the target to
 * the desktop, reports a failure and recolours the label.
 */
#include "app/AboutTessaroval.h"

#include "app/DesktopLinks.h"
#include "app/EditionConstants.h"
#include "common/LangText.h"
#include "common/UserMessages.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void makeBold(QLabel *label)
{
    // font() gives the label's own font, so a copy is changed and set back; family and size stay
    // as they were.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
}

void styleLink(QLabel *link, const char *colour)
{
    // The style sheet is replaced as a whole, so a second call with another colour leaves nothing
    // of the first.
    link->setStyleSheet(QStringLiteral("color: %1; text-decoration: underline;").arg(QLatin1String(colour)));
}

void showPicture(QLabel *label, const QString &path, int size)
{
    // Without the file the label stays empty and the rest of the window is built as usual.
    if (QFileInfo::exists(path))
        label->setPixmap(QIcon(path).pixmap(size, size));
}

}

TfrmAbout_Tessaroval::TfrmAbout_Tessaroval(const QString &pictureFolder, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout_Tessaroval"));
    setFixedSize(364, 327);
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);

    // The panel is the parent of these labels and the dialog is the parent of the panel, so Qt
    // deletes them with the dialog and the raw pointers need no delete.
    imProgramIcon1 = namedLabel("imProgramIcon1", panel);
    labProductName = namedLabel("labProductName", panel);
    labProductName1 = namedLabel("labProductName1", panel);
    labVersion = namedLabel("labVersion", panel);
    labVerNum = namedLabel("labVerNum", panel);
    imLogo1 = namedLabel("imLogo1", panel);
    labCopyright = namedLabel("labCopyright", panel);
    labInternet = namedLabel("labInternet", panel);
    labEmail = namedLabel("labEmail", panel);
    labInternet1 = namedLabel("labInternet1", panel);
    labInternet2 = namedLabel("labInternet2", panel);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    showPicture(imProgramIcon1, pictureFolder + QStringLiteral("/item_1.svg"), 48);
    showPicture(imLogo1, pictureFolder + QStringLiteral("/logo.svg"), 64);
    for (QLabel *bold : {labProductName1, labVerNum, labCopyright})
        makeBold(bold);
    labCopyright->setWordWrap(true);
    for (QLabel *link : {labInternet1, labInternet2}) {
        styleLink(link, "blue");
        link->setCursor(Qt::PointingHandCursor); // the hand over a link
        // The texts set below are bare addresses without an anchor, so QLabel has no link of its
        // own to activate; the click is handled in eventFilter.
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    }

    auto *grid = new QGridLayout(panel);
    // The icon takes two rows, so product and version stand beside it.
    grid->addWidget(imProgramIcon1, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(labProductName, 0, 1);
    grid->addWidget(labProductName1, 0, 2);
    grid->addWidget(labVersion, 1, 1);
    grid->addWidget(labVerNum, 1, 2);
    grid->addWidget(imLogo1, 2, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(labCopyright, 3, 0, 1, 3);
    grid->addWidget(labInternet, 4, 0, 1, 1);
    grid->addWidget(labInternet1, 4, 1, 1, 2);
    grid->addWidget(labEmail, 5, 0, 1, 1);
    grid->addWidget(labInternet2, 5, 1, 1, 2);
    auto *layout = new QVBoxLayout(this);
    // The stretch of 1 gives spare height to the panel, while the button keeps its own height.
    layout->addWidget(panel, 1);
    layout->addWidget(btnOK, 0, Qt::AlignHCenter);

    // FormCreate
    setWindowTitle(LangText(QStringLiteral("frmAbout_20")));
    labProductName->setText(LangText(QStringLiteral("labProdName_12")));
    labProductName1->setText(Edition::ApplicationTitle);
    labVersion->setText(LangText(QStringLiteral("labVers_12")));
    labVerNum->setText(Edition::AppVersion);
    labCopyright->setText(LangText(QStringLiteral("labCopyright_50")) + QLatin1Char(' ') + Edition::FirmName);
    labInternet->setText(LangText(QStringLiteral("labInternet_20")));
    labEmail->setText(QStringLiteral("E-mail:"));
    labInternet1->setText(Edition::WebAddress);
    labInternet2->setText(Edition::MailAddress);
    btnOK->setText(LangText(QStringLiteral("btnOK_8")));

    // Without these two calls eventFilter would get no events of the labels and a click would do
    // nothing.
    labInternet1->installEventFilter(this);
    labInternet2->installEventFilter(this);
}

void TfrmAbout_Tessaroval::labInternet1Click()
{
    openLink(labInternet1, Edition::WebAddress);
}

void TfrmAbout_Tessaroval::labInternet2Click()
{
    // The label shows the bare address; the scheme is added only here, so that the desktop chooses
    // the mail program.
    openLink(labInternet2, QStringLiteral("mailto:") + Edition::MailAddress);
}

bool TfrmAbout_Tessaroval::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == labInternet1)
            labInternet1Click();
        else if (watched == labInternet2)
            labInternet2Click();
    }
    // The release is passed on to the base class instead of being swallowed, so the label can
    // still handle it.
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout_Tessaroval::openLink(QLabel *link, const QString &target)
{
    if (!DesktopLinks::open(QUrl(target)))
        UserMessages::information(QStringLiteral("Can not open ") + target);
    // This runs after a failed open as well, so the colour marks a link that was tried.
    styleLink(link, "maroon"); // a visited link
}

/*
 * Shows the edition's name, version and pictures while the program is busy. The constructor loads
 * the pictures but keeps them hidden; the texts are filled in and the pictures revealed each time
 * the window is shown.
 */
#include "app/Wait.h"

#include "app/EditionConstants.h"
#include "common/LangText.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A missing file is no error: the label simply stays without a pixmap.
void showPicture(QLabel *label, const QString &path, int size)
{
    if (QFileInfo::exists(path))
        label->setPixmap(QIcon(path).pixmap(size, size));
}

}

TfrmWait::TfrmWait(const QString &pictureFolder, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , labProgName(new QLabel(this))
    , imLogo3(new QLabel(this))
    , imImage4(new QLabel(this))
{
    setObjectName(QStringLiteral("frmWait"));
    setFixedSize(645, 430);
    labProgName->setObjectName(QStringLiteral("labProgName"));
    imLogo3->setObjectName(QStringLiteral("imLogo3"));
    imImage4->setObjectName(QStringLiteral("imImage4"));
    QFont bold = labProgName->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 6);
    labProgName->setFont(bold);
    labProgName->setAlignment(Qt::AlignCenter);
    for (QLabel *picture : {imLogo3, imImage4}) {
        picture->setAlignment(Qt::AlignCenter);
        picture->hide();
    }
    showPicture(imLogo3, pictureFolder + QStringLiteral("/logo.svg"), 96);
    showPicture(imImage4, pictureFolder + QStringLiteral("/product.svg"), 192);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(imLogo3);
    // The stretch factor gives spare height to the product picture, while the logo and the name
    // keep to what they need.
    layout->addWidget(imImage4, 1);
    layout->addWidget(labProgName);
}

void TfrmWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The text is looked up at show time, so the title follows the language loaded by then, not
    // the one at construction.
    setWindowTitle(Edition::ApplicationTitle + QString(15, QLatin1Char(' ')) + LangText(QStringLiteral("msgWait_20")));
    labProgName->setText(Edition::ApplicationTitle + QStringLiteral("  ") + Edition::AppVersion);
    imLogo3->show();
    imImage4->show();
    // Pending paint events are handled here, because the caller may go on with long work without
    // returning to the event loop.
    QApplication::processEvents();
}

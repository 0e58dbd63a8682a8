#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About window of this edition: product, version, firm and two links.
class TfrmAbout_Tessaroval : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout_Tessaroval(const QString &pictureFolder, QWidget *parent = nullptr);

    QLabel *imProgramIcon1;
    QLabel *labProductName;
    QLabel *labProductName1;
    QLabel *labVersion;
    QLabel *labVerNum;
    QLabel *imLogo1;
    QLabel *labCopyright;
    QLabel *labInternet;
    QLabel *labEmail;
    QLabel *labInternet1; // web link
    QLabel *labInternet2; // mail link
    QPushButton *btnOK;

    void labInternet1Click();
    void labInternet2Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openLink(QLabel *link, const QString &target);
};

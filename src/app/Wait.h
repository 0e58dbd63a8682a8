#pragma once

#include <QDialog>

class QLabel;

// The wait window shown while start-up creates the report windows.
class TfrmWait : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmWait(const QString &pictureFolder, QWidget *parent = nullptr);

    QLabel *labProgName;
    QLabel *imLogo3;   // the edition's logo
    QLabel *imImage4;  // the edition's product picture

protected:
    void showEvent(QShowEvent *event) override;
};

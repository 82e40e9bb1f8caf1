#pragma once
// One row of the firmware information: the identity line (from its first "-" on) above
// the version line.

#include <QString>
#include <QWidget>

namespace Ui {
class DFirwareInfoItem;
}

class DFirwareInfoItem : public QWidget
{
    Q_OBJECT
public:
    explicit DFirwareInfoItem(QWidget *parent = nullptr);
    ~DFirwareInfoItem() override;

    void setInfo(QString hidInfo, QString dateTime);
    QString infoText() const;
    QString dateTimeText() const;
    // The identity line shown for an identity text: the part after its first "-", or the
    // whole text when it has none.
    static QString shownIdentity(const QString &hidInfo);

private:
    Ui::DFirwareInfoItem *ui;
};

#pragma once
// One row of the advanced-key list: the record's name, its bound keys as framed chips (four
// for DKS, two for MT, one for TGL) and a delete button. A press on the row reports the
// record's id; the delete button reports its kind and id. The row never calls the store.

#include "sdk/ZeblinSdkXml.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui {
class DSeniorKeyEventListItem;
}

class DSeniorKeyEventListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DSeniorKeyEventListItem(QWidget *parent = nullptr);
    ~DSeniorKeyEventListItem() override;

    void setKeyNameMap(QMap<int, QString> map);
    void setItemInfo(SeniorKeyInfo info);
    // What a key slot shows, by the row's key-name map.
    QString keyText(const QByteArray &text) const;
    void setSelected(bool selected);

signals:
    void sigSeniorKeyEventItemClick(int bindingIndex);
    void sigDeleteSeniorKeyEventItem(int keyType, int bindingIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void on_pushButton_DeleteEvent_clicked();

private:
    Ui::DSeniorKeyEventListItem *ui;
    QMap<int, QString> m_keyNameMap;
    SeniorKeyInfo m_seniorKeyInfo;
};

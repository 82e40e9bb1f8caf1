#pragma once
// The trigger-point pop-up of a DKS record: one slider from 0.1 mm to 3.6 mm for the first
// and fourth stage. A release of the slider saves the record through the store and then
// reports it; dragging only changes the shown value.

#include "sdk/ZeblinSdkXml.h"

#include <QWidget>

namespace Ui {
class DStrokeConfigView;
}

class DStrokeConfigView : public QWidget
{
    Q_OBJECT
public:
    explicit DStrokeConfigView(QWidget *parent = nullptr);
    ~DStrokeConfigView() override;

    // A trigger point in 0.1 mm as shown: "1.5mm".
    static QString valueText(int value);

    void setRecord(SeniorKeyInfo info);
    SeniorKeyInfo getRecord() const { return m_seniorKeyInfo; }

signals:
    void sigTheStrokeConfigViewClose();
    void sigTheDKSStrokeStuChanged();

public slots:
    void onSliderStrokeViewValue(int Value);
    void onSliderStrokeViewPressed();
    void onSliderStrokeViewReleased();

private slots:
    void on_pushButton_Close_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyTheme();

    Ui::DStrokeConfigView *ui;
    SeniorKeyInfo m_seniorKeyInfo;
};

#pragma once
// The help text of the trigger page's question-mark buttons, shown in an arrow pop-up:
// 0 the steps of calibrating one key, 1 the continuous quick trigger, 2 the press
// duration, 3 the calibration of all keys. The kind is fixed at construction.

#include <QWidget>

namespace Ui {
class DKeyCalibrationExplainDia;
}
class QLabel;

class DKeyCalibrationExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit DKeyCalibrationExplainDia(int type, QWidget *parent = nullptr);
    ~DKeyCalibrationExplainDia() override;

    // The help of a kind in the current language, a line a label (text: the lines joined),
    // as the shown labels read it.
    static QStringList texts(int type);
    static QString text(int type);

    // The index of the page shown and its labels, top to bottom.
    int currentPage() const;
    QList<QLabel *> shownLabels() const;

private:
    Ui::DKeyCalibrationExplainDia *ui;
};

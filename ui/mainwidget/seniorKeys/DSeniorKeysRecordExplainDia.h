#pragma once
// The help text of the advanced-key editor: type 1 explains picking a single key or a
// key combination, type 2 the three kinds DKS, MT and TGL, type 3 is an empty page; any
// other type shows the first page with the form's own text.

#include <QWidget>

namespace Ui {
class DSeniorKeysRecordExplainDia;
}

class DSeniorKeysRecordExplainDia : public QWidget
{
    Q_OBJECT
public:
    explicit DSeniorKeysRecordExplainDia(int type, QWidget *parent = nullptr);
    ~DSeniorKeysRecordExplainDia() override;

    // The help of types 1 and 2 in the current language, as the pop-up shows it; empty for
    // the others.
    static QString text(int type);

private:
    Ui::DSeniorKeysRecordExplainDia *ui;
};

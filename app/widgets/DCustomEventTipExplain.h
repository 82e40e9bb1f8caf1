#pragma once
// A three-line tip that explains the function assigned to a key (key name, function title,
// detail), shown inside an ArrowWidget.

#include <QColor>
#include <QFont>
#include <QWidget>

class QLabel;

class DCustomEventTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomEventTipExplain(QWidget *parent = nullptr);

    // normal is false for a key that cannot be remapped; such keys and the Fn key are
    // highlighted.
    void setExplainInfo(QString keyName, QString functionTitle, QString detail, bool normal);
    // The colours of the lines and of the highlighted ones, for the ground the tip is shown on
    // (light lines and an orange highlight until set); set before setExplainInfo.
    void setColours(const QColor &text, const QColor &highlight);

    // The detail as shown: shortened at the right end with an ellipsis to fit `limit`
    // pixels when its width in `font` is `limit` or more.
    static QString fitDetail(const QString &detail, const QFont &font, int limit = 215);
    // The font the detail is measured in.
    static QFont detailFont();

    QLabel *keyNameLabel() const { return m_keyName; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *detailLabel() const { return m_detail; }

private:
    QColor m_text{245, 245, 245};
    QColor m_highlight{255, 143, 31};
    QLabel *m_keyName = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_detail = nullptr;
};

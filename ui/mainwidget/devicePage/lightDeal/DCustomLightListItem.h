#pragma once
// One custom-light preset in the lighting page's list: its name, a check box that marks it
// as a preset in use, the selected look, and renaming in place (double-click, then Save or
// Cancel). The row decides nothing about selection or use: it reports clicks, the check
// box and a rename's outcome, and the page drives its look through the setters.

#include <QPointer>
#include <QString>
#include <QWidget>

class CurrentKeyboard;

namespace Ui {
class DCustomLightListItem;
}

class DCustomLightListItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomLightListItem(QWidget *parent = nullptr);
    ~DCustomLightListItem() override;

    // Takes the theme's colours and font; keeps the selected or unselected look.
    void applyTheme();
    void setCustomLightInfo(QString index, QString name, QString usingStatus, int usingFlagIndex);
    // The keyboard whose current profile holds the preset: a new name is stored there, in
    // the profile current when it is saved (none is stored before this is set).
    void setCurrentKeyboard(CurrentKeyboard *keyboard) { m_keyboard = keyboard; }
    void setSelectedStyle(bool selected);
    // Checks or unchecks the box without any signal of the row.
    void setUsingChecked(bool checked);

    void setUsingStatus(QString status) { m_strUsingStatus = status; }
    void setUsingFlagIndex(int index) { m_nUsingFlagIndex = index; }
    QString getItemIndex() const { return m_strIndex; }
    QString getItemName() const { return m_strName; }
    QString getUsingStatus() const { return m_strUsingStatus; }
    int getUsingFlagIndex() const { return m_nUsingFlagIndex; }
    bool isSelectedStyle() const { return m_bSelected; }
    bool isUsingChecked() const;
    bool isEditingName() const;

signals:
    void sigCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    void sigCustomLightUsingStatus(bool isUsing);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

private:
    // The check box is named by the preset it puts in use.
    void nameUseBox();

    Ui::DCustomLightListItem *ui;
    bool m_bSelected = false;
    QString m_strIndex = QStringLiteral("-1");
    QPointer<CurrentKeyboard> m_keyboard;
    QString m_strName;
    QString m_strUsingStatus;
    int m_nUsingFlagIndex = -1;
    QString m_strBorderColor = QStringLiteral("52,52,86");
    QString m_strSelectedColor = QStringLiteral("42,42,65");
    QString m_strHoverColor = QStringLiteral("37,37,60");
    QString m_strBackgroundColor;
    QString m_strTextColor;
    QString m_strSelectedTextColor;
    QString m_strFontFamily;
};

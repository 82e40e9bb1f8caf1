#pragma once
// The colours and the text font of one theme, as read from the group "ThemeColor" of a
// theme ini file. Colours are texts of comma-separated components ("205,205,205" or
// "52,52,86,128"); pages put them into style sheets as rgb(%1) or rgba(%1).

#include <QColor>
#include <QString>
#include <QStringList>

// The keys of the group "ThemeColor", in the order of the record's fields. The last one
// (TextFont) is a font family; all others are colours.
#define ZEBLIN_THEME_COLOUR_KEYS(X)                                                        \
    X(TextDefaultColor) X(TextHoverColor) X(TextCheckedColor) X(AllBgColor)                \
    X(AllThemeColor) X(AllScrollBgColor) X(AllScrollBarColorDef) X(AllScrollBarColorHover) \
    X(MainWidgetBgColor) X(MainWidgetBorderColor) X(MainWidgetTitleColorStart)             \
    X(MainWidgetTitleColorStop) X(DeviceBorderColor) X(DeviceLeftBgColor)                  \
    X(DeviceRightBgColor) X(DeviceListAreaDefaultBgColor) X(DeviceSoftkeyboardButColor)    \
    X(DeviceSoftkeyboardButDefaultTextColor) X(DeviceSliderHorizontalVerticalColor)        \
    X(DeviceSliderEllipseColor) X(MacroBorderColor) X(MacroLeftBgColor)                    \
    X(MacroCenterBgColor) X(MacroRightBgColor) X(MacroListItemTextColor)                   \
    X(MacroListItemSelectedColor) X(MacroListItemHoverColor) X(SettingsTitleColorStart)    \
    X(SettingsTitleColorStop) X(SettingsBgColor) X(SettingsBorderColor)                    \
    X(SettingsControlBorderColor) X(SettingsControlDefaultColor)                           \
    X(SettingsControlHoverBgColor) X(SettingsControlSelectedBgColor) X(UpgradeBgColor)     \
    X(UpgradeBorderColor) X(UpgradeItemBorderColor) X(UpgradeProgressBarTopColor)          \
    X(UpgradeProgressBarBottomColor)

struct ThemeColourRecord
{
#define ZEBLIN_THEME_FIELD(name) QString name;
    ZEBLIN_THEME_COLOUR_KEYS(ZEBLIN_THEME_FIELD)
#undef ZEBLIN_THEME_FIELD
    QString TextFont;
    // The colour of text drawn in the checked colour, such as a chosen radio button's or check
    // box's label. TextCheckedColor itself also fills indicators, borders and the selection band
    // and stays as it is; on a light ground it is too light to read as text, so a theme may give
    // a darker shade of it under the optional key of this name. Without the key it is
    // TextCheckedColor. Not one of the positional fields.
    QString TextCheckedLabelColor;
    // The colours of the one-colour pictures of buttons (title bar, page and key-type buttons,
    // the macro rows' buttons): IconColor for the normal form ("...Def.png"), IconCheckedColor
    // for the form shown on hover and when chosen ("...Sel.png"). The pictures are drawn in one
    // grey and one orange for every theme, which read on the dark grounds only; a theme may
    // give them its own colours under these optional keys. Without a key (empty) the pictures
    // keep their own colour. Not positional fields.
    QString IconColor;
    QString IconCheckedColor;
    // The colour of the sliders' tracks under the optional key of this name; without it (empty)
    // each slider keeps the colour it had (see sliderTrack).
    QString SliderTrackColor;
    QString sliderTrack(const QString &own) const { return SliderTrackColor.isEmpty() ? own : SliderTrackColor; }

    // Number of colour fields (keys 1 to 40); TextFont is the 41st field.
    static constexpr int colourCount = 40;

    // The 40 colour keys in field order.
    static QStringList colourKeys()
    {
        return {
#define ZEBLIN_THEME_KEY(name) QStringLiteral(#name),
            ZEBLIN_THEME_COLOUR_KEYS(ZEBLIN_THEME_KEY)
#undef ZEBLIN_THEME_KEY
        };
    }

    // Field access by position 0..39 (colours) and 40 (TextFont); null for other positions.
    QString *field(int index)
    {
        QString *fields[] = {
#define ZEBLIN_THEME_PTR(name) &name,
            ZEBLIN_THEME_COLOUR_KEYS(ZEBLIN_THEME_PTR)
#undef ZEBLIN_THEME_PTR
            &TextFont};
        if (index < 0 || index > colourCount)
            return nullptr;
        return fields[index];
    }
    QString field(int index) const
    {
        QString *p = const_cast<ThemeColourRecord *>(this)->field(index);
        return p ? *p : QString();
    }

    // A colour text "r,g,b" or "r,g,b,a" as a QColor of the given alpha (the text's own
    // fourth component is not used); missing components count as 0, each is held to 0..255.
    static QColor colour(const QString &text, int alpha = 255);
    // The colour text as a style-sheet colour: "rgba(r,g,b,a)" when the text carries an
    // alpha, else "rgb(r,g,b)".
    static QString styleColour(const QString &text);
    // The colour text's red, green and blue with the given alpha: "rgba(r,g,b,alpha)".
    static QString styleColour(const QString &text, int alpha);
};

#pragma once
// The light picture of the music mode: the range lowHz .. highHz is cut into bands, each
// band owns some of the 22 key columns and lights them from the bottom row up to a level
// of 0 .. 5, like the bars of a spectrum display; between spectra the top cell of each bar
// fades and the bar falls one row at a time. Widget-free; MusicLighting owns one and
// runs it on the GUI thread.

#include "FrequencySpectrum.h"

#include "app/BandColourTable.h"
#include "sdk/ZeblinSdkLight.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

struct MusicBandValue
{
    double value = 0.0; // the largest amplitude of the band's bins
    bool clipped = false;
};

class MusicLevels
{
public:
    static constexpr quint8 FadeStep = 25;
    using Cells = LightFrameRecord[ZeblinLightRows][ZeblinLightColumns];

    // The key columns the bars spread over on a layout (the model settles layout 68).
    static int columnCountFor(int layoutNumber, const QString &modelName);
    // The fade of the music step: moves value by step in the direction (1 up, 2 down);
    // the result tells that the end was reached (1 at 255, 2 at 0), else 0.
    static quint8 stepFade(int &value, quint8 step, quint8 direction);
    // The band level of a band value: 0 below 0.1, then one more every 0.15, 5 from 0.7.
    static int levelOf(double value);

    // Column and band tables for a keyboard, from scratch.
    void initMusicalRhythm(int layoutNumber, int bandCount, double lowHz, double highHz, const QString &modelName);
    // Band of a frequency inside lowHz .. highHz.
    int bandIndexOf(double frequency) const;
    // Spectrum to band values to cell levels.
    void takeSpectrum(const FrequencySpectrum &spectrum, Cells &cells);
    void spectrumToLevels(Cells &cells);
    void fillColumnLevels(Cells &cells, int level, int firstColumn, int columnCount);
    // One frame: fall, column lists, colours into preview (rows x columns, row by row).
    // darkerFactor is QColor::darker's factor of the applied brightness.
    void stepMusicFrame(Cells &cells, QColor *preview, const LightRgb &bottom, int darkerFactor);
    // Start colours: the band colour of each cell's column (full colour) or the top colour;
    // everything else 0. The preview colours follow, opaque.
    void initMusicColours(Cells &cells, QColor *preview, bool fullColour, const LightRgb &top) const;

    int layoutNumber() const { return m_nLayout; }
    BandColourTable::Table bandTable() const { return m_bandTable; }
    const QVector<MusicBandValue> &bandValues() const { return m_bandValues; }
    const QList<int> &columnsPerBand() const { return m_columnsPerBand; }
    const QMap<int, int> &columnBands() const { return m_columnBands; }
    const QList<int> &columnLevels() const { return m_columnLevels; }
    const QList<int> &columnIntensities() const { return m_columnIntensities; }

private:
    int m_nLayout = 0;
    int m_nBandCount = 0;
    double m_lowHz = 30.0;
    double m_highHz = 930.0;
    BandColourTable::Table m_bandTable = BandColourTable::Rainbow;
    QVector<MusicBandValue> m_bandValues;
    QList<int> m_columnsPerBand;
    QMap<int, int> m_columnBands;
    QList<int> m_columnLevels;
    QList<int> m_columnIntensities;
};

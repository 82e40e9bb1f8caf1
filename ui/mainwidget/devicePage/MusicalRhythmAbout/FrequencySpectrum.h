#pragma once
// The amplitude spectrum of one analysed block of sound, and the window functions of the
// analysis; both travel in signals.

#include <QMetaType>
#include <QVector>

class FrequencySpectrum
{
public:
    struct Element
    {
        double frequency = 0.0; // centre of the bin, Hz
        double amplitude = 0.0; // 0.0 .. 1.0
        double phase = 0.0;     // not computed
        bool clipped = false;   // the amplitude was above 1.0 before it was limited
    };

    explicit FrequencySpectrum(int numPoints = 0) : m_elements(numPoints) {}

    int count() const { return m_elements.size(); }
    Element &operator[](int index) { return m_elements[index]; }
    const Element &operator[](int index) const { return m_elements[index]; }
    QVector<Element>::const_iterator begin() const { return m_elements.cbegin(); }
    QVector<Element>::const_iterator end() const { return m_elements.cend(); }
    void reset() { m_elements.fill(Element()); }

private:
    QVector<Element> m_elements;
};

enum WindowFunction {
    NoWindow = 0,
    HannWindow = 1,
};

Q_DECLARE_METATYPE(FrequencySpectrum)
Q_DECLARE_METATYPE(WindowFunction)

// Registers both types under their names; safe to call more than once.
void registerSpectrumMetaTypes();

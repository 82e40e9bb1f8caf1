#include "FrequencySpectrum.h"

void registerSpectrumMetaTypes()
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
}

#include "FFTRealWrapper.h"

#include <fftw3.h>

#include <cstring>

struct FFTRealWrapper::Impl
{
    float *input = nullptr;
    fftwf_complex *output = nullptr;
    fftwf_plan plan = nullptr;
};

// The buffers and the plan come with the first transform: a program that never analyses
// sound never loads the planner's tables.
FFTRealWrapper::FFTRealWrapper() : d(new Impl)
{
}

FFTRealWrapper::~FFTRealWrapper()
{
    if (d->plan)
        fftwf_destroy_plan(d->plan);
    fftwf_free(d->output);
    fftwf_free(d->input);
}

void FFTRealWrapper::calculateFFT(float *out, const float *in)
{
    if (!d->plan) {
        d->input = fftwf_alloc_real(Points);
        d->output = fftwf_alloc_complex(Points / 2 + 1);
        // Estimated, not measured: planning stays quick and the plan is the same every run.
        d->plan = fftwf_plan_dft_r2c_1d(Points, d->input, d->output, FFTW_ESTIMATE);
    }
    std::memcpy(d->input, in, sizeof(float) * Points);
    fftwf_execute(d->plan);
    constexpr int Half = Points / 2;
    for (int k = 0; k <= Half; ++k)
        out[k] = d->output[k][0];
    for (int k = 1; k < Half; ++k)
        out[Half + k] = d->output[k][1];
}

#pragma once
// A 4096-point real forward FFT (FFTW, single precision, planned once per object).
//
// calculateFFT fills out in this layout: out[0] .. out[N/2] are the real parts of bins
// 0 .. N/2, out[N/2 + k] is the imaginary part of bin k for 0 < k < N/2. The transform is
// not scaled: a cosine of amplitude 1 at bin k gives N/2 in out[k].

#include <memory>

class FFTRealWrapper
{
public:
    static constexpr int Points = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    // in and out hold Points floats each.
    void calculateFFT(float *out, const float *in);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

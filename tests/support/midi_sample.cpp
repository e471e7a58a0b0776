/*
 * Holds a one-note sample and a loudness measure for rendered 16-bit audio.
 */
#include "tests/support/midi_sample.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

const QByteArray ONE_NOTE = QByteArray::fromHex("4d546864 00000006 0000 0001 0060"
                                                "4d54726b 0000000f"
                                                "00c000 00904564 60804540 00ff2f00");

// Silence or empty input gives 0, and a trailing odd byte is left out.
int Peak(QByteArrayView samples)
{
    int peak = 0;
    for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
        peak = std::max(peak, std::abs(qFromLittleEndian<std::int16_t>(samples.data() + i)));
    return peak;
}

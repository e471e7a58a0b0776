#pragma once

// A short MIDI file and a way to tell that what it was rendered to is heard.

#include <QByteArray>
#include <QByteArrayView>

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int FRAME_BYTES = 4; ///< Two channels of 16 bits.

/// A standard MIDI file, format 0 at 96 ticks a quarter note: A4 for one quarter note, half a second at the default
/// tempo of 120 quarters a minute.
extern const QByteArray ONE_NOTE;

/// The loudest of 16-bit little-endian samples.
int Peak(QByteArrayView samples);

/*
 * Samples a curve at a given time and chooses the slopes that smooth curves need. keyAt picks the
 * key that starts the current segment, and numberAt interpolates from there to the next key.
 * Smooth sampling reads the slopes stored in the keys, so fitSlopes has to run after the keys are
 * in place.
 */
#include "engine/animation/curve.h"

namespace gloam {
namespace {

// The straight line from one key to the next.
struct Chord {
    // Depends on seconds being declared before slope, since members are initialised in that order.
    Chord(const Curve::Key& from, const Curve::Key& to)
        : seconds(double{to.time} - from.time), slope((double{to.number} - from.number) / seconds) {}

    double seconds;
    double slope;
};

// A weighted harmonic mean stays below three times the gentler chord, which keeps a cubic monotone.
double slopeBetween(Chord before, Chord after) {
    // At a peak, a dip or a level stretch the curve must be flat to stay within its keys; this
    // also keeps zero out of the divisions below. Chords of one second with slopes 1 and 3 give 6
    // / (3 / 1 + 3 / 3) = 1.5.
    if (before.slope * after.slope <= 0) return 0;
    const double weightBefore = before.seconds + 2 * after.seconds;
    const double weightAfter = 2 * before.seconds + after.seconds;
    return (weightBefore + weightAfter) / (weightBefore / before.slope + weightAfter / after.slope);
}

}  // namespace

bool Curve::isNumeric() const {
    return std::ranges::all_of(keys,
                               [](const Key& key) { return std::holds_alternative<double>(key.value); });
}

const Curve::Key& Curve::keyAt(float time) const {
    const Key* key = keys.data();
    const Key* last = &keys.back();
    while (key != last && key[1].time <= time) ++key;
    return *key;
}

float Curve::numberAt(float time) const {
    const Key& from = keyAt(time);
    // Past this line a next key exists and lies later than the time, so the chord's duration is
    // above zero.
    if (ease == Ease::step || time <= from.time || &from == &keys.back()) return from.number;

    const Key& to = (&from)[1];
    const Chord chord(from, to);
    const double elapsed = double{time} - from.time;
    double meanSlope = chord.slope;
    if (ease == Ease::smooth) {
        const double done = elapsed / chord.seconds;
        const double left = 1 - done;
        // A cubic Hermite written as a mean slope since the key. From 0 to 1 in one second with
        // flat ends, a quarter of the way gives 0.625 * 0.25 = 0.15625.
        meanSlope += left * (left * (from.slope - chord.slope) - done * (to.slope - chord.slope));
    }
    return static_cast<float>(from.number + meanSlope * elapsed);
}

void Curve::fitSlopes(bool endsMeet) {
    const std::size_t last = keys.size() - 1;
    if (last == 0) return;
    for (std::size_t i = 1; i < last; ++i) {
        keys[i].slope = slopeBetween({keys[i - 1], keys[i]}, {keys[i], keys[i + 1]});
    }
    // Where the ends meet, the last chord and the first are neighbours, and one shared slope
    // avoids a kink at the seam.
    keys[0].slope = keys[last].slope =
        endsMeet ? slopeBetween({keys[last - 1], keys[last]}, {keys[0], keys[1]}) : 0;
}

}  // namespace gloam

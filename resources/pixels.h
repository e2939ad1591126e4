#pragma once
// The pictures as plain pixels, made by render-pictures when the program is built (into
// the build folder's pixels.cpp): read through pictures.h.

namespace baked {

// One image: `width` × `height` pixels of the QImage format `format`, row after row, for
// a device pixel ratio of `scale`.
struct Pixels {
    const unsigned int *data;
    int width;
    int height;
    int scale;
    int format;
};

// Each at 1x and 2x, drawn from resources/NAME.svg.
extern const Pixels next[2];
extern const Pixels previous[2];
extern const Pixels calculator[2];
extern const Pixels printer[2];
extern const Pixels appIcon[2]; // app-icon.svg

} // namespace baked

/*
 * Wraps Cairo's C interface for the renderer: owning pointers release its objects, small
 * converters hand it the runtime's matrices, colours and rectangles, and a guard pairs a
 * cairo_save with its cairo_restore.
 */
#pragma once

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"

#include <cairo.h>

#include <memory>

namespace rt {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};

/// Owns a C object that `release` frees.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

// Cairo reports failure through the surface's status and not with a null pointer, so a non-null
// result may still be unusable.
inline Surface makeSurface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    return Surface(cairo_image_surface_create(format, width, height));
}

inline cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Adds to the current matrix instead of replacing it: what is drawn next goes through `matrix`
// first, then through what was set before.
inline void transform(cairo_t* context, const Matrix& matrix) {
    const cairo_matrix_t converted = toCairo(matrix);
    cairo_transform(context, &converted);
}

inline void setSource(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

inline void addRectangle(cairo_t* context, const Rect& rect) {
    cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
}

/// Puts a context's state back at the end of a block.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : context_(context) { cairo_save(context_); }
    ~SavedState() { cairo_restore(context_); }
    // A copy would restore twice for one save.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* context_;
};

} // namespace rt

#pragma once
// Tweens of UI widgets: fades, colours and typed texts. Templates over the widget
// type, so that this layer needs nothing from the widgets but these members:
//   colour widgets (Image, Text, SpriteRenderer):  color(), SetColor(Color), or a Color member color
//   alpha widgets (CanvasGroup):                   alpha(), SetAlpha(float), or a float member alpha
//   texts (Text):                                  text(), SetText(std::string)
// A widget is a component, so each tween lives no longer than its widget.
#include <concepts>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

template <class W>
concept ColorWidget = requires(W& w, Color c) {
    { w.color() } -> std::convertible_to<Color>;
    w.SetColor(c);
};
template <class W>
concept ColorField = requires(W& w) {
    { w.color } -> std::convertible_to<Color>;
};
template <class W>
concept AnyColor = ColorWidget<W> || ColorField<W>;
template <class W>
concept AlphaWidget = requires(W& w, float a) {
    { w.alpha() } -> std::convertible_to<float>;
    w.SetAlpha(a);
};
template <class W>
concept AlphaField = requires(W& w) {
    { w.alpha } -> std::convertible_to<float>;
};
template <class W>
concept TextWidget = requires(W& w, std::string s) {
    { w.text() } -> std::convertible_to<std::string>;
    w.SetText(s);
};

namespace detail {
template <AnyColor W>
Color ColorOf(const W* w) {
    if constexpr (ColorWidget<W>) return w->color();
    else return w->color;
}
template <AnyColor W>
void SetColorOf(W* w, Color c) {
    if constexpr (ColorWidget<W>) w->SetColor(c);
    else w->color = c;
}
}  // namespace detail

// Fades the colour's alpha, or the group's alpha for widgets without a colour.
template <class W>
    requires AnyColor<W> || AlphaWidget<W> || AlphaField<W>
TweenPtr Fade(W* w, float endAlpha, float duration) {
    if constexpr (AnyColor<W>) {
        return To(
            Ref<W>(w), [w] { return detail::ColorOf(w).a; },
            [w](float a) {
                Color c = detail::ColorOf(w);
                c.a = a;
                detail::SetColorOf(w, c);
            },
            endAlpha, duration);
    } else if constexpr (AlphaWidget<W>) {
        return To(
            Ref<W>(w), [w] { return static_cast<float>(w->alpha()); }, [w](float a) { w->SetAlpha(a); }, endAlpha,
            duration);
    } else {
        return To(
            Ref<W>(w), [w] { return static_cast<float>(w->alpha); }, [w](float a) { w->alpha = a; }, endAlpha, duration);
    }
}

template <AnyColor W>
TweenPtr ColorTo(W* w, Color end, float duration) {
    return To(
        Ref<W>(w), [w] { return detail::ColorOf(w); }, [w](Color c) { detail::SetColorOf(w, c); }, end, duration);
}

// Types a rich text into the widget over duration, tags whole (see TextTyping.h).
// The text is shown from its first character, whatever the widget held before.
template <TextWidget W>
TweenPtr TypeText(W* w, std::string text, float duration) {
    auto full = std::make_shared<const std::string>(std::move(text));
    int length = RichTextLength(*full);
    auto shown = std::make_shared<int>(-1);
    return detail::Make(duration, detail::TokenOf(Ref<W>(w)), true, nullptr, [w, full, length, shown](float e, float) {
        // Floor, with a little slack for the sum of frame times falling short.
        int k = e >= 1 ? length : static_cast<int>(e * static_cast<float>(length) + 1e-4f);
        if (k == *shown) return;
        *shown = k;
        w->SetText(k >= length ? *full : RichTextPrefix(*full, k));
    });
}

template <class W>
TweenPtr Fade(const Ref<W>& w, float endAlpha, float duration) { return Fade(w.lock(), endAlpha, duration); }
template <class W>
TweenPtr ColorTo(const Ref<W>& w, Color end, float duration) { return ColorTo(w.lock(), end, duration); }
template <class W>
TweenPtr TypeText(const Ref<W>& w, std::string text, float duration) {
    return TypeText(w.lock(), std::move(text), duration);
}

}  // namespace engine::tween

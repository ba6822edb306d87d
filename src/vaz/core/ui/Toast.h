#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace veruvu::vaz {

/// The card game's own short notice for warnings about the table: one line in the upper middle of the
/// screen, one at a time. The same text again leaves the notice that shows it alone.
class Toast final : public Node {
public:
    static constexpr double kDefaultSeconds = 3;
    static constexpr std::string_view kNodeName = "Toast";

    static void show(std::string_view text, double seconds = kDefaultSeconds, double delay = 0);

    explicit Toast(std::string text) : _text(std::move(text)) {}

    const std::string& getText() const { return _text; }

private:
    void onCreate() override;

    std::string _text;
};

} // namespace veruvu::vaz

#pragma once

#include "GdiObjectData.h"

#include <winsys/CFont.h>

#include <QFont>

#include <optional>

namespace winsys {

// A font: its description, and the Qt font made from it at first use.
class FontData : public GdiObjectData {
public:
    static constexpr GdiKind kKind = GdiKind::Font;

    explicit FontData(const LOGFONT& description) : GdiObjectData(kKind), logFont(description) { }

    const QFont& font() const;
    int describe(int size, void* buffer) const override;

    const LOGFONT logFont;

private:
    std::unique_ptr<CGdiObject> makeWrapper() override { return std::make_unique<CFont>(); }

    mutable std::optional<QFont> m_font;
};

}

// The option enumerations that callers pass as integers and tools take.
#pragma once

namespace pdfcore {

// Where page numbers go.
enum class Corner { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight, Center };
// Alignment of a header or footer line.
enum class HAlign { Left, Center, Right };
// Repeat the first overlay page on every page, or overlay page i on page i.
enum class OverlayMode { Repeat, Sequential };
enum class OverlayPosition { Center, TopLeft, TopRight, BottomLeft, BottomRight };
enum class SheetOrientation { Portrait, Landscape };

}  // namespace pdfcore

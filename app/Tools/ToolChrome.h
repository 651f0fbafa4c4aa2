// The shared widgets of every tool screen, in one include: a tool's header and privacy badge, the
// file drop zone and a chosen file's row, a titled options panel, the primary action button, the
// result banner, the small controls of the option forms, and the painted pieces they are made of.
#pragma once

#include "Tools/FileWidgets.h"
#include "Tools/PrimaryActionButton.h"
#include "Tools/ResultBanner.h"
#include "Tools/SmallControls.h"
#include "Tools/Surfaces.h"
#include "Tools/Symbols.h"
#include "Tools/TintedText.h"
#include "Tools/ToolHeader.h"

// The option forms of the tools, registered with the tools panel once at start-up.
#pragma once

namespace tessary {

void registerToolForms();

}  // namespace tessary

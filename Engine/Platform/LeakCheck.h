#pragma once

namespace engine {

/// In a build with the address sanitizer, keeps the graphics driver loaded to the end of the program. The driver keeps
/// a few blocks of its own until then, and would be unloaded before the leak checker looks: they would count as the
/// program's leaks, for want of a library to name. Elsewhere this does nothing.
void keepGraphicsDriverForTheLeakCheck();

} // namespace engine

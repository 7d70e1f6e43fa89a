#pragma once

#include "standin/host/Module.h"

#include <ostream>

namespace standin
{

/** Prints what a module has registered, and the parameters of one of its instances. */
void describe (const Module&, std::ostream&);

} // namespace standin

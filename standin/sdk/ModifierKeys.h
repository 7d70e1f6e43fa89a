#pragma once

/*  The two interfaces of a JUCE header that Debian's copy leaves out. Only a window on Windows is
    ever a receiver.
*/

namespace juce
{

struct ModifierKeyProvider
{
    virtual ~ModifierKeyProvider() = default;
    virtual int getWin32Modifiers() const = 0;
};

struct ModifierKeyReceiver
{
    virtual ~ModifierKeyReceiver() = default;
    virtual void setModifierKeyProvider (ModifierKeyProvider*) = 0;
    virtual void removeModifierKeyProvider() = 0;
};

} // namespace juce

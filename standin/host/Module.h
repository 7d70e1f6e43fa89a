#pragma once

#include "standin/sdk/Description.h"

#include <filesystem>
#include <memory>

namespace standin
{

/** Throws a std::runtime_error that names the failed action and the error code, unless the result is a success. */
void check (AAX_Result, const std::string& failure);

/** The build puts the module into the folder of the programs that load it. */
std::filesystem::path findModuleBesideProgram();

/** A loaded plug-in module and what it has registered. It must outlive its instances. */
class Module
{
public:
    explicit Module (const std::filesystem::path&);
    ~Module();

    const AAX_ICollection& getCollection() const { return collection; }
    const AAX_IEffectDescriptor& getEffect() const { return collection.effects.front(); }

    /** Calls one of the effect's creation functions. */
    template <typename Object>
    std::unique_ptr<Object> create (AAX_EProcPtrID id) const
    {
        return std::unique_ptr<Object> (reinterpret_cast<Object* (*) ()> (getEffect().creators.at (id))());
    }

private:
    void* findExport (const char* name) const;

    std::unique_ptr<void, int (*) (void*)> library;
    AAX_ICollection collection;
};

} // namespace standin

/*
 * Prints a text report of a loaded module. The collection, its effects and their components'
 * properties come straight from what the module registered. The parameter table can't, so
 * describe() makes a short-lived Instance on the default track and asks that. The print helpers
 * fix the column widths, and the format helpers turn codes into readable text.
 */
#include "standin/host/Describe.h"

#include "standin/host/Instance.h"

#include <iomanip>

namespace standin
{

static std::string join (const std::vector<std::string>& texts)
{
    std::string result;

    for (const auto& text : texts)
        result += (result.empty() ? "" : ", ") + text;

    return result;
}

// The highest part is not masked, so it may exceed 255. As an example, 0x010203 gives "1.2.3".
static std::string formatVersion (uint32_t code)
{
    return std::to_string (code >> 16) + "." + std::to_string (code >> 8 & 0xff) + "." + std::to_string (code & 0xff);
}

static std::string formatProperty (const std::string& name, AAX_CPropertyValue value)
{
    // This looks for a capital "ID" anywhere in the name and spells the value as four characters,
    // highest byte first: 0x41424344 becomes 'ABCD', with the quotes.
    if (name.find ("ID") != std::string::npos)
        return { '\'', (char) (value >> 24), (char) (value >> 16), (char) (value >> 8), (char) value, '\'' };

    if (name.find ("StemFormat") != std::string::npos && value == AAX_eStemFormat_Stereo)
        return "stereo";

    return std::to_string (value);
}

// The width applies to the label alone. A label of 32 characters or more is not cut, but runs into
// its value.
template <typename Value>
static void printRow (std::ostream& out, const std::string& label, const Value& value)
{
    out << std::left << std::setw (32) << label << value << '\n';
}

// One template prints both the heading and the numbers. The last three arguments must share one
// type; taken by value, the heading's literals all decay to the same pointer type despite their
// different lengths.
template <typename Value>
static void printParameterRow (std::ostream& out, const std::string& id, const std::string& name, Value minimum,
                               Value maximum, Value defaultValue)
{
    out << "  " << std::left << std::setw (16) << id << std::setw (14) << name << std::right << std::setw (7) << minimum
        << std::setw (9) << maximum << std::setw (9) << defaultValue << '\n';
}

void describe (const Module& module, std::ostream& out)
{
    const auto& collection = module.getCollection();

    printRow (out, "Manufacturer", collection.manufacturer);
    printRow (out, "Package names", join (collection.packageNames));
    printRow (out, "Package version", formatVersion (collection.packageVersion));

    for (const auto& effect : collection.effects)
    {
        out << '\n';
        printRow (out, "Effect", effect.identifier);
        printRow (out, "  Names", join (effect.names));
        printRow (out, "  Category", effect.category);

        for (const auto& component : effect.components)
        {
            out << "\nComponent\n";

            for (const auto& [name, value] : component.properties.values)
                printRow (out, "  " + name, formatProperty (name, value));
        }
    }

    out << "\nParameters\n";
    printParameterRow (out, "ID", "Name", "Minimum", "Maximum", "Default");

    // The list is returned by value, so the rows stay valid even when the temporary instance is
    // already gone.
    for (const auto& parameter : Instance (module).getParameters())
        printParameterRow (out, parameter.id, parameter.name, parameter.minimum, parameter.maximum,
                           parameter.defaultValue);
}

} // namespace standin

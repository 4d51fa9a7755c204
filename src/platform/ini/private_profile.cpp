/*
 * Looks settings up and changes them by building a fresh IniDocument from the file's bytes on each
 * call, so no state is carried from one call to the next. Reads go through LoadDocument, and the
 * value found then has its quotes stripped and, for an integer, its leading digits parsed. A write
 * passes UpdateFileContents a function from the current bytes to the new ones, so the change is
 * made to the bytes handed over there and not to an earlier read.
 */
#include "platform/ini/private_profile.h"

#include "platform/ini/file_contents.h"

#include <climits>

namespace platform {
namespace {

IniDocument LoadDocument(const std::filesystem::path& file)
{
    // When no contents come back, the document is empty and the lookups find nothing, so callers
    // get their defaults without an error.
    return IniDocument(ReadFileContents(file).value_or(std::string()));
}

std::string StripMatchingQuotes(std::string value)
{
    // The size check stops a lone quote character from counting as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::optional<int> ParseLeadingInt(std::string_view text)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9') {
        return std::nullopt;
    }
    // Accumulate towards the sign so that INT_MIN itself is reachable.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        value = negative ? value * 10 - digit : value * 10 + digit;
        // Checking after each digit keeps the total far from overflowing long long, however many
        // digits follow: 2147483648 returns INT_MAX at its tenth digit.
        if (value > INT_MAX) {
            return INT_MAX;
        }
        if (value < INT_MIN) {
            return INT_MIN;
        }
    }
    return static_cast<int>(value);
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    const std::filesystem::path& file)
{
    auto value = LoadDocument(file).FindValue(section, key);
    // A default is returned as given, with its quotes left on.
    return value ? StripMatchingQuotes(std::move(*value)) : std::string(defaultValue);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file)
{
    const auto value = LoadDocument(file).FindValue(section, key);
    if (!value) {
        return defaultValue;
    }
    const std::string text = StripMatchingQuotes(*value);
    // A value of two quotes is empty once stripped, so it gives the default, while "off" gives 0.
    return text.empty() ? defaultValue : ParseLeadingInt(text).value_or(0);
}

std::vector<IniEntry> GetPrivateProfileSection(std::string_view section, const std::filesystem::path& file)
{
    return LoadDocument(file).SectionEntries(section);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file, std::error_code& error)
{
    const auto setValue = [&](std::string_view current, std::error_code& refusal) -> std::optional<std::string> {
        IniDocument document{std::string(current)};
        if (!document.SetValue(section, key, value)) {
            // A refused change yields an error and no bytes.
            refusal = std::make_error_code(std::errc::invalid_argument);
            return std::nullopt;
        }
        return document.Bytes();
    };
    return UpdateFileContents(file, setValue, error);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file)
{
    std::error_code ignored;
    return WritePrivateProfileString(section, key, value, file, ignored);
}

}  // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/locale_decimal_symbol.h"

#include "core/numbers/decimal_symbol.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace app {

namespace {

// Turns a locale name, or on Windows the regional settings, into one decimal symbol. A name goes
// first through Read, which cuts it into tags and turns them into the numbers used by
// decimal_symbols.inc, then through SymbolOf, which looks those numbers up in the symbol tables
// from the particular to the general. In these numbers 0 means "not said", so an absent tag and an
// unknown one end alike. The row types stand before the include because the tables in it are built
// from them.
struct LanguageCode {
    const char* code;
    int language;
};

// The general row of a language, used when neither its script nor its territory has a row of its
// own.
struct LanguageSymbol {
    int language;
    char32_t symbol;
};

// A language's symbol in a territory or in a script.
struct PlaceSymbol {
    int language;
    // A position in kScriptCodes or in kTerritoryCodes, depending on the table the row stands in;
    // the two numberings are unrelated.
    int place;
    char32_t symbol;
};

#include "app/decimal_symbols.inc"

// What a locale name says, as numbers of the table (0: not said).
struct LocaleId {
    int language = 0;
    int script = 0;
    int territory = 0;
};

// Compares ranges instead of calling isalnum, so the C locale has no say and a byte of a non-ASCII
// character is refused.
bool LetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string Cased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (!upper && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The binary search needs kLanguageCodes sorted by code, in lower case; an entry out of order may
// not be found. lower_bound stops at the first code not less than the wanted one, so equality is
// still tested.
int LanguageOf(std::string_view tag) {
    const std::string code = Cased(tag, false);
    const auto found = std::lower_bound(
        std::begin(kLanguageCodes), std::end(kLanguageCodes), code,
        [](const LanguageCode& entry, const std::string& wanted) { return entry.code < wanted; });
    return found != std::end(kLanguageCodes) && found->code == code ? found->language : 0;
}

// The number of a code in a list of codes, or none.
std::optional<int> IndexOf(const char* const* first, const char* const* last,
                           std::string_view code) {
    const auto found = std::find(first, last, code);
    return found == last ? std::nullopt : std::optional<int>(static_cast<int>(found - first));
}

// Reads a locale name as Qt does: tags of ASCII letters and digits between
// "_", "-", "." and "@"; the first, of two or three characters, names the
// language; a second that is a script's code exactly names the script; the
// next names the territory; anything after, or from a tag that is not all
// letters and digits on, says nothing. No language: nothing is read.
std::optional<LocaleId> Read(std::string_view name) {
    enum class Next { Language, Script, Territory, Nothing };
    Next next = Next::Language;
    std::string_view languageTag;
    std::string_view scriptTag;
    std::string_view territoryTag;
    while (!name.empty() && next != Next::Nothing) {
        // For "uk_UA.UTF-8" the tags are "uk", then "UA", which is no script and so becomes the
        // territory; the loop ends there and "UTF-8" is never looked at.
        const std::string_view tag = name.substr(0, name.find_first_of("_-.@"));
        if (tag.empty() || !std::all_of(tag.begin(), tag.end(), LetterOrDigit)) {
            break;
        }
        name.remove_prefix(tag.size());
        const bool more = !name.empty();
        if (more) {
            name.remove_prefix(1);
        }
        if (next == Next::Language) {
            if (tag.size() != 2 && tag.size() != 3) {
                return std::nullopt;
            }
            languageTag = tag;
            next = more ? Next::Script : Next::Nothing;
        } else if (next == Next::Script &&
                   IndexOf(std::begin(kScriptCodes), std::end(kScriptCodes), tag)) {
            scriptTag = tag;
            next = more ? Next::Territory : Next::Nothing;
        } else {
            // A second tag that is no script's code lands here whatever its length, and reading
            // stops. Script codes are matched with their case, so a misspelt script also hides the
            // territory after it.
            territoryTag = tag;
            next = Next::Nothing;
        }
    }
    // Still waiting for the language: the name was empty, or its first tag was empty or held
    // another character, as in "_UA".
    if (next == Next::Language) {
        return std::nullopt;
    }
    LocaleId id;
    id.language = LanguageOf(languageTag);
    if (id.language == 0) {
        return std::nullopt;
    }
    id.script = IndexOf(std::begin(kScriptCodes), std::end(kScriptCodes), scriptTag).value_or(0);
    // A longer or shorter tag leaves the territory at 0. The case is evened out here, unlike for
    // scripts, so "ua" is looked up as "UA".
    if (territoryTag.size() == 2 || territoryTag.size() == 3) {
        id.territory = IndexOf(std::begin(kTerritoryCodes), std::end(kTerritoryCodes),
                               Cased(territoryTag, true))
                           .value_or(0);
    }
    return id;
}

char32_t SymbolOf(const LocaleId& id) {
    const auto in = [](const auto& table, int language, int place) -> std::optional<char32_t> {
        for (const PlaceSymbol& entry : table) {
            if (entry.language == language && entry.place == place) {
                return entry.symbol;
            }
        }
        return std::nullopt;
    };
    // The script is asked before the territory: for "sr_Latn_RS" a row for the language in that
    // script wins over one for the language in RS.
    if (id.script != 0) {
        if (const std::optional<char32_t> symbol = in(kScriptSymbols, id.language, id.script)) {
            return *symbol;
        }
    }
    if (id.territory != 0) {
        if (const std::optional<char32_t> symbol =
                in(kTerritorySymbols, id.language, id.territory)) {
            return *symbol;
        }
    }
    for (const LanguageSymbol& entry : kLanguageSymbols) {
        if (entry.language == id.language) {
            return entry.symbol;
        }
    }
    return U'.';
}

} // namespace

char32_t DecimalSymbolOfLocaleName(std::string_view name) {
    const std::optional<LocaleId> id = Read(name);
    return id ? SymbolOf(*id) : U'.';
}

#ifdef _WIN32

char32_t SystemDecimalSymbol() {
    wchar_t wide[16] = {};
    const int length = GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_SDECIMAL, wide, 16);
    // The length counts the closing null: 0 is a failure and 1 an empty symbol.
    if (length <= 1) {
        return U'.';
    }
    // At most 15 UTF-16 units are converted, each giving no more than 3 bytes, so 45 bytes are the
    // most needed.
    char utf8[64] = {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide, length - 1, utf8, sizeof utf8 - 1, nullptr, nullptr);
    return core::DecimalSymbolOf(std::string_view(utf8, size > 0 ? size : 0));
}

#else

char32_t SystemDecimalSymbol() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a value decides, even if its name cannot be read: LC_ALL=C gives
        // "." although LANG is uk_UA.UTF-8.
        if (value != nullptr && *value != '\0') {
            return DecimalSymbolOfLocaleName(value);
        }
    }
    return DecimalSymbolOfLocaleName("C");
}

#endif

} // namespace app

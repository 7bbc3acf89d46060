/*
 * Runs Expat over a UTF-8 document and hands its start tags to a delegate. One Expat parser lives
 * in State, and parse() resets it and sets it up anew before passing the document in a single
 * call. Expat gives the State pointer back to the static handlers, which is how they reach the
 * delegate and the declaration count. An exception from the delegate waits in State until Expat
 * has returned. throughLastStartTag() uses no parser, only a search of the bytes.
 */
#include <Tovarine/Support/Limits.h>
#include <Tovarine/Support/XmlEvents.h>

#define XML_DTD // Declares the guards against entity expansion.
#include <expat.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <random>

namespace Tovarine {
namespace {

/// Where `text` next occurs, from `start` on. In XML, where "<" is everywhere, memmem is several
/// times faster than string_view::find.
std::size_t search(std::string_view document, std::string_view text, std::size_t start = 0) {
    // `start` must not exceed the document's size, or the remaining length would wrap around.
    const void* const found =
        ::memmem(document.data() + start, document.size() - start, text.data(), text.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - document.data())
                 : std::string_view::npos;
}

} // namespace

struct XmlEventParser::State {
    static void startElement(void* data, const char* name, const char** namesAndValues) {
        State& state = *static_cast<State*>(data);
        try {
            state.attributes.clear();
            // The count takes in names and values alike, so two attributes make 4. Values that a
            // DTD supplies by default come after these and are left out.
            const int count = XML_GetSpecifiedAttributeCount(state.expat.get());
            for (int index = 0; index < count; index += 2) {
                state.attributes.emplace_back(namesAndValues[index], namesAndValues[index + 1]);
            }
            state.delegate->didStartElement(name, state.attributes);
        } catch (...) {
            // An exception must not pass through C.
            state.failure = std::current_exception();
            XML_StopParser(state.expat.get(), XML_FALSE);
        }
    }

    // Fits both declaration handlers, whose parameters differ, so entities and attribute lists
    // share one count.
    template <typename... Details>
    static void declaration(void* data, Details...) {
        State& state = *static_cast<State*>(data);
        if (++state.declarations > Limits::xmlDeclarations) {
            XML_StopParser(state.expat.get(), XML_FALSE);
        }
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat{XML_ParserCreate(nullptr),
                                                                       XML_ParserFree};
    /// Left to Expat, this would cost a system call for each document.
    unsigned long hashSalt = std::random_device()();

    XmlEventDelegate* delegate = nullptr;
    XmlTagAttributes attributes;
    int declarations = 0;
    std::exception_ptr failure;
};

std::optional<std::string_view> findAttribute(const XmlTagAttributes& attributes,
                                              std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &XmlTagAttributes::value_type::first);
    return found == attributes.end() ? std::nullopt : std::optional(found->second);
}

XmlEventParser::XmlEventParser() : state_(std::make_unique<State>()) {
    if (!state_->expat) {
        throw std::bad_alloc();
    }
}

XmlEventParser::~XmlEventParser() = default;

void XmlEventParser::parse(std::string_view document, XmlEventDelegate& delegate) {
    if (document.empty()) {
        return;
    }
    state_->delegate = &delegate;
    state_->declarations = 0;

    XML_ParserStruct* const expat = state_->expat.get();
    // A reset drops the handlers, so they must be set after it for each document. The encoding
    // given here overrides the one that the document declares.
    XML_ParserReset(expat, "UTF-8");
    XML_SetHashSalt(expat, state_->hashSalt);
    XML_SetBillionLaughsAttackProtectionMaximumAmplification(expat, Limits::xmlAmplification);
    XML_SetUserData(expat, state_.get());
    XML_SetStartElementHandler(expat, State::startElement);
    XML_SetEntityDeclHandler(expat, State::declaration);
    XML_SetAttlistDeclHandler(expat, State::declaration);

    // Expat takes the length as an int, so it is capped before the cast.
    const std::size_t size =
        std::min<std::size_t>(document.size(), std::numeric_limits<int>::max());
    XML_Parse(expat, document.data(), static_cast<int>(size), XML_TRUE);
    // Taking the exception out of the state leaves none behind for the next document.
    if (state_->failure) {
        std::rethrow_exception(std::exchange(state_->failure, nullptr));
    }
}

std::string_view throughLastStartTag(std::string_view document, std::string_view elementName) {
    constexpr auto none = std::string_view::npos;
    // Expat takes an early zero for UTF-16, whatever it is told. An entity can hold a tag.
    if (document.empty() || document.substr(0, 4).find('\0') != none ||
        search(document, "<!ENTITY") != none) {
        return document;
    }

    const std::string opening = std::string("<").append(elementName);
    std::size_t end = 0;
    // If a tag starts at 3 and the next "<" is at 13, the search goes on from 13, and without
    // another match the first 13 bytes are returned. A longer name with the same beginning matches
    // too, which can only lengthen the result. If no "<" follows, `end` is npos and the whole
    // document is returned.
    for (std::size_t tag = 0; end != none && (tag = search(document, opening, end)) != none;) {
        end = document.find('<', tag + 1); // No attribute value can hold one.
    }
    return document.substr(0, end);
}

} // namespace Tovarine

// Typing into engine/ui InputField: the input is a list of steps (type through the keyboard,
// append, set the text, change the limit or the line type, end the edit). After every step the
// text is held to a reference reading: valid UTF-8 decoded by maximal subparts with U+FFFD for
// each, typed control characters dropped (line feeds kept on a multi-line field), cut to the
// limit in UTF-16 units on a code-point boundary, typing only ever appending to what was shown;
// onValueChanged fires once per change with the new text, never for none.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Code points of arbitrary bytes: each maximal subpart of a valid sequence that fails becomes
// one U+FFFD, as the Unicode standard recommends.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        size_t n = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        char32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) n = 1, cp = b & 0x1F;
        else if (b >= 0xE0 && b <= 0xEF) n = 2, cp = b & 0x0F, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
        else if (b >= 0xF0 && b <= 0xF4) n = 3, cp = b & 0x07, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
        ++i;
        bool ok = n > 0;
        for (size_t k = 0; ok && k < n; ++k) {
            const auto c = i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
            if (i >= s.size() || c < lo || c > hi) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
            lo = 0x80, hi = 0xBF;
            ++i;
        }
        out.push_back(ok ? cp : 0xFFFD);
    }
    return out;
}

void Encode(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Clean(std::string_view s, bool typed, bool multiLine) {
    std::string out;
    for (char32_t c : Decode(s)) {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (typed && control && !(multiLine && c == '\n')) continue;
        Encode(out, c);
    }
    return out;
}

std::string Cut(const std::string& text, int limit) {
    if (limit <= 0) return text;
    std::string out;
    int units = 0;
    for (char32_t c : Decode(text)) {
        const int width = c >= 0x10000 ? 2 : 1;
        if (units + width > limit) break;
        units += width;
        Encode(out, c);
    }
    return out;
}

struct Model {
    std::string text;
    int limit = 0;
    bool multiLine = false;
};

} // namespace

ORV3_FUZZ_TARGET(InputFieldTyping) {
    if (size > 4096) return 0;
    orv3fuzz::EnsureEngine();
    engine::Ref<engine::Object> object = engine::Object::CreateUI("Field");
    engine::Ref<engine::InputField> field = object->AddComponent<engine::InputField>();
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    Model model;
    size_t at = 0;
    auto chunk = [&] {
        const size_t wanted = at < size ? data[at++] % 32 : 0;
        const size_t n = std::min(wanted, size - at);
        std::string_view bytes(reinterpret_cast<const char*>(data + at), n);
        at += n;
        return bytes;
    };
    while (at < size) {
        const uint8_t op = data[at++];
        const std::string before = model.text;
        changes.clear();
        switch (op % 6) {
        case 0: {  // typed on the keyboard while the field is being edited
            const std::string_view typed = chunk();
            field->ActivateInputField();
            engine::InputSim::TypeText(typed);
            engine::Engine::Frame();
            model.text = Cut(model.text + Clean(typed, true, model.multiLine), model.limit);
            break;
        }
        case 1: {
            const std::string_view typed = chunk();
            field->AppendTyped(typed);
            model.text = Cut(model.text + Clean(typed, true, model.multiLine), model.limit);
            break;
        }
        case 2: {
            const std::string value(chunk());
            field->SetText(value);
            model.text = Cut(Clean(value, false, true), model.limit);
            break;
        }
        case 3: {
            const int limit = at < size ? static_cast<int8_t>(data[at++]) : 0;
            field->SetCharacterLimit(limit);
            model.limit = limit < 0 ? 0 : limit;
            model.text = Cut(model.text, model.limit);
            break;
        }
        case 4:
            model.multiLine = !model.multiLine;
            field->lineType = model.multiLine ? engine::InputField::LineType::MultiLineNewline
                                              : engine::InputField::LineType::SingleLine;
            break;
        default:
            field->EndEdit();
            ORV3_FUZZ_CHECK(!field->isFocused(), "an ended edit is still focused");
            break;
        }
        ORV3_FUZZ_CHECK(field->characterLimit() == model.limit, "the limit differs");
        ORV3_FUZZ_CHECK(field->text() == model.text, "the text differs from the reference reading");
        ORV3_FUZZ_CHECK(orv3fuzz::IsValidUtf8(field->text()), "the text is not UTF-8");
        if (op % 6 <= 1) ORV3_FUZZ_CHECK(field->text().compare(0, before.size(), before) == 0, "typing changed the text before");
        if (model.text == before) ORV3_FUZZ_CHECK(changes.empty(), "a change was reported for none");
        else ORV3_FUZZ_CHECK(changes.size() == 1 && changes[0] == model.text, "a change was not reported once with its text");
    }
    field->EndEdit();
    engine::Object::DestroyImmediate(object);
    engine::Log::Clear();
    return 0;
}

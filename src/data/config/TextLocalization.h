#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Text id to display text, built on first use from the text table's single
// language column "SimplifiedChinese"; an id missing from the table reads as
// the empty text. A repeated id in the table throws std::invalid_argument from
// every look-up (each one tries to build the map again).
class TextLocalization {
public:
    static void Init();

    // True and the text when the id is present.
    static bool GetText(const std::string& textId, std::string& text);
    // The text, or "" when the id is not present.
    static std::string GetLocalizationText(const std::string& textId);
    // Sets the label's text to the id's text with {0}, {1}, ... replaced by
    // objs; changes nothing for no label or an unknown id. Label is any text
    // widget with SetText(std::string).
    template <class Label>
    static void SetTextById(Label* label, const std::string& textId, const std::vector<std::string>& objs)
    {
        std::string text;
        if (label == nullptr || !GetText(textId, text))
            return;
        label->SetText(Format(text, objs));
    }
    // The id's text formatted with objs, or none when the id is not present.
    static std::optional<std::string> ReplaceLocalizationText(const std::string& textId,
                                                              const std::vector<std::string>& objs);

    // Composite formatting: "{n}" becomes objs[n], "{{" and "}}" a single
    // brace; a placeholder without its argument or a stray brace throws
    // std::invalid_argument.
    static std::string Format(const std::string& format, const std::vector<std::string>& objs);

    // Forgets the map: the next look-up builds it anew (tools and tests).
    static void Unload();

private:
    static inline std::map<std::string, std::string> _TextDic;
    static inline bool Inited = false;
};

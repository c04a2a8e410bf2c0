#pragma once

#include <QString>

#include <vector>

namespace kestrin {

/// A text and the places, in code units after its start, where two of its characters as a reader sees them
/// meet, and its end.
struct ScriptSample {
    const char* what;
    QString text;
    std::vector<qsizetype> boundaries;
};

/// Texts of many scripts, alone and mixed with emoji, with their boundaries worked out by hand.
inline std::vector<ScriptSample> scriptSamples()
{
    const auto text = [](const char8_t* utf8) { return QString::fromUtf8(utf8); };
    return {
        {"Latin", text(u8"Kestrin 7"), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        // Woman, skin tone, joiner, fire engine.
        {"a firefighter with her skin tone",
         text(u8"a\U0001F469\U0001F3FD\u200D\U0001F692b\U0001F469\U0001F3FD\u200D\U0001F692"),
         {1, 8, 9, 16}},
        {"flags", text(u8"x\U0001F1FA\U0001F1F8\U0001F1E9\U0001F1EA\U0001F1EB"), {1, 5, 9, 11}},
        {"an emoji, a flag and half of one", text(u8"\U0001F600\U0001F1FA\U0001F1F8\U0001F1E9"), {2, 6, 8}},
        // Azerbaijan and Zimbabwe: the last regional indicator, Z, ends a flag and begins one.
        {"flags with the last indicator, after an emoji",
         text(u8"\U0001F600\U0001F1E6\U0001F1FF\U0001F1FF\U0001F1FC"),
         {2, 6, 10}},
        {"a heart with its variation selector", text(u8"\u2764\uFE0F\u2764\uFE0Fx"), {2, 4, 5}},
        {"a family", text(u8"\U0001F468\u200D\U0001F469\u200D\U0001F467\U0001F468"), {8, 10}},
        // Shaking face, new in Unicode 15, joined to a pointing finger.
        {"an emoji of Unicode 15 in a sequence", text(u8"\U0001FAE8\u200D\u261D"), {4}},
        // Shin with its dot and a vowel, lamed, vav with holam, final mem.
        {"Hebrew with points", text(u8"\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD"), {3, 4, 6, 7}},
        {"Thai", text(u8"\u0E01\u0E34\u0E48\u0E17\u0E35\u0E48\u0E19"), {3, 6, 7}},
        // A conjunct of three code points, one of four with its vowel sign, and a consonant.
        {"Devanagari", text(u8"\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F"), {3, 7, 8}},
        {"Khmer", text(u8"\u1781\u17D2\u1798\u17C2\u179A"), {4, 5}},
        // Ma with medial ra, na with asat, ma, and the vowel sign aa, which Unicode counts as a character.
        {"Myanmar", text(u8"\u1019\u103C\u1014\u103A\u1019\u102C"), {2, 4, 5, 6}},
        // Ka with medial ya and wa, na with asat, ta with the vowel sign e, aa with asat.
        {"Myanmar with medials",
         text(u8"\u1000\u103B\u103D\u1014\u103A\u1010\u1031\u102C\u103A"),
         {3, 5, 7, 9}},
        // Ka, then ma with bha stacked under it by the virama, then the vowel sign aa.
        {"Myanmar with a stack", text(u8"\u1000\u1019\u1039\u1018\u102C"), {1, 4, 5}},
        // Sha, the virama with a joiner that makes ra its conjunct, and the vowel sign ii: one syllable.
        {"Sinhala with a joiner", text(u8"\u0DC1\u0DCA\u200D\u0DBB\u0DD3"), {5}},
        {"Tibetan", text(u8"\u0F56\u0F7C\u0F51\u0F40\u0FB2\u0F72"), {2, 3, 6}},
        {"letters with many accents", text(u8"a\u0301\u0302\u0303\u0304e\u0301"), {5, 7}},
        {"Devanagari and emoji", text(u8"\u0915\U0001F600\U0001F600"), {1, 3, 5}},
        {"Devanagari, a vowel sign and a thumb with its skin tone",
         text(u8"\u0915\u093F\U0001F44D\U0001F3FD\u0915"),
         {2, 6, 7}},
        {"Thai and a firefighter",
         text(u8"\u0E01\u0E34\U0001F469\U0001F3FD\u200D\U0001F692\U0001F1FA\U0001F1F8"),
         {2, 9, 13}},
        {"Khmer and a family", text(u8"\u1780\u17B6\U0001F468\u200D\U0001F469\u200D\U0001F467"), {2, 10}},
        {"Tibetan and hearts", text(u8"\u0F40\u2764\uFE0F\U0001F600\u0F40"), {1, 3, 5, 6}},
        {"Hebrew and a flag", text(u8"\u05E9\u05B8\U0001F1EE\U0001F1F1"), {2, 6}},
        {"Devanagari and characters of no script outside the first plane",
         text(u8"\u0915\U000F0000\U000F0001"),
         {1, 3, 5}},
        {"accents and emoji", text(u8"e\u0301\u0302\U0001F600\u0915\U0001F1FA\U0001F1F8"), {3, 5, 6, 10}},
    };
}

} // namespace kestrin

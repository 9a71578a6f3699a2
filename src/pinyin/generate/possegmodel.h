#pragma once
// jieba's part-of-speech model (Debian's python3-jieba, jieba/posseg/, Expat licence), which the
// build reads as data: a hidden Markov model over the states of characters, each a place in a word
// (B its first character, M one inside, E its last, S a word of one character) with the word's part
// of speech in the tag set of jieba's tagged dictionary (taggedwords.h). It was trained on a tagged
// newspaper corpus. Three files hold it as Python literals, each "P={...}": prob_start.py the
// natural logarithm of each state beginning a text, prob_trans.py of each state following another
// (only the transitions the corpus holds), prob_emit.py of each state showing each character.

#include <map>
#include <string>
#include <utility>

// A state: its place (B, M, E or S) and its tag ("v", "nr").
using PossegState = std::pair<char, std::string>;

struct PossegModel {
    std::map<PossegState, double> start;
    std::map<PossegState, std::map<PossegState, double>> transitions;
    std::map<PossegState, std::map<char32_t, double>> emissions;
};

// Reads the model from jieba's posseg folder; false where a file cannot be read or is not as
// described (the reason reported on stderr as "<program>: <path>: <reason>").
bool readPossegModel(const char* program, const std::string& folder, PossegModel& model);

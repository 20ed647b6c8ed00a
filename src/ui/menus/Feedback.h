/*
 * Holds the survey's question and answer texts and lists them to a field visitor, which ToJson
 * relies on. Seven questions have fixed default texts; the second gets its text from SetQ2, which
 * reads the first answer, so a1 has to be stored before that call and the call made before ToJson.
 */
#pragma once
// The survey's answers: eight questions with their answers, sent as indented JSON with the members
// in question order.
#include <string>

#include "platform/core/FieldVisitor.h"

struct Feedback {
    struct Constants {
        // SetQ2 compares a1 with this exact text: "Exciting" selects Q2Liked, while "Boring", an
        // empty answer or a different spelling selects Q2Anything.
        static constexpr const char* Exciting = "Exciting";
        static constexpr const char* Boring = "Boring";
        static constexpr const char* VeryLikely = "Very likely";
        static constexpr const char* HighlyUnlikely = "Highly unlikely";
        static constexpr const char* Q2Liked = "What did you like about the game?";
        static constexpr const char* Q2Anything = "Is there anything that you liked about this game?";
    };

    std::string q1 = "How was it to play the game?";
    std::string a1;
    // Stays empty until SetQ2 is called.
    std::string q2;
    std::string a2;
    std::string q3 = "What did you not like about it?";
    std::string a3;
    std::string q4 = "How can we improve this game?";
    std::string a4;
    std::string q5 = "What was the most frustrating thing about your experience?";
    std::string a5;
    std::string q6 = "What other ideas do you have about how it could be improved?";
    std::string a6;
    std::string q7 = "How likely are you going to recommend this app to a friend or colleague ?";
    std::string a7;
    std::string q8 = "We'd like to follow-up regarding this survey - please enter your email address below";
    std::string a8;

    // Question 2 asks after what was liked, in words that fit the first answer.
    void SetQ2() { q2 = a1 == Constants::Exciting ? Constants::Q2Liked : Constants::Q2Anything; }
    // The e-mail's body.
    std::string ToJson();

    // The order of these calls sets the order of the members, and a member not listed here would
    // be missing from the output.
    void Fields(platform::FieldVisitor& v) {
        v("q1", q1);
        v("a1", a1);
        v("q2", q2);
        v("a2", a2);
        v("q3", q3);
        v("a3", a3);
        v("q4", q4);
        v("a4", a4);
        v("q5", q5);
        v("a5", a5);
        v("q6", q6);
        v("a6", a6);
        v("q7", q7);
        v("a7", a7);
        v("q8", q8);
        v("a8", a8);
    }
};

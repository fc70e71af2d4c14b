/*
 * Holds the scripted tutorial lessons. Each lesson pairs its on-screen texts and the move it
 * teaches with a fixed deck built by card_tuple. tutorial_scenarios hands out one shared list of
 * five lessons, built on its first call.
 */
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/card.h"

namespace orvik::game_data {

// One scripted lesson: its texts, the move it teaches (besides dealing) and the cards in the
// order they are dealt: player, dealer, player, dealer face down, then as drawn.
struct TutorialLesson {
    std::string_view title;
    std::string_view goal;
    std::string_view prompt;
    std::string_view done;
    // The move name as the lessons write it: "stay", "hit", "double" or "split".
    std::string_view move;
    // The first four cards are the deal. In lesson 1 the player gets 10 and 7 (17) and the dealer
    // 9 up and 6 down (15); the dealer then draws the last 10 and reaches 25. In lesson 4 the
    // player's 5 and 6 make 11, the double draws a 10 for 21, and the dealer's 15 takes the final
    // 10.
    std::vector<Card> deck;
};

// A card of a lesson's deck, in its suit's ink.
inline Card card_tuple(std::string_view rank, std::string_view suit = "♠") {
    // Only "♥" and "♦" count as red; any other suit text, an unknown one included, gets the dark
    // ink.
    const bool red = suit == "♥" || suit == "♦";
    return Card{std::string(rank), std::string(suit), red ? "#e74c3c" : "#111"};
}

inline const std::vector<TutorialLesson>& tutorial_scenarios() {
    // A function-local static: it is built once, on the first call, and the returned reference
    // stays valid for the rest of the program.
    static const std::vector<TutorialLesson> lessons{
        {"DERS 1: KAZANMA",
         "21'i geçmeden kasadan yüksek kalmayı öğren.",
         "Elin 17. Bu güvenli bir el. KAL butonuna bas ve kasanın patlamasını izle.",
         "Kasa 21'i geçtiği için el sana yazıldı. Blackjack'te bazen en iyi hamle beklemektir.",
         "stay",
         {card_tuple("10", "♠"), card_tuple("9", "♣"), card_tuple("7", "♥"), card_tuple("6", "♦"),
          card_tuple("10", "♣")}},
        {"DERS 2: 21'I GEÇME",
         "21'i geçmenin eli anında kaybettirdiğini gör.",
         "Elin 18. Bu derste özellikle KART ÇEK ve 21'i geçince ne olduğunu gör.",
         "Toplam 24 oldu. 21'i geçen oyuncu kasa oynamadan patlar.",
         "hit",
         {card_tuple("10", "♠"), card_tuple("9", "♣"), card_tuple("8", "♥"), card_tuple("7", "♦"),
          card_tuple("6", "♣")}},
        {"DERS 3: BERABERE",
         "Aynı skor geldiğinde bahsin iade edildiğini öğren.",
         "Senin elin 18. Kasa da 18 yapacak. KAL butonuna bas.",
         "Skorlar eşitse berabere olur ve bahis iade edilir.",
         "stay",
         {card_tuple("10", "♠"), card_tuple("10", "♣"), card_tuple("8", "♥"), card_tuple("8", "♦")}},
        {"DERS 4: DOUBLE",
         "Bahsi ikiye katlayıp tek kart çekmeyi öğren.",
         "Elin 11. Bu güçlü bir double fırsatı. DOUBLE butonuna bas.",
         "Double bahsi ikiye katlar, tek kart verir ve sıra kasaya geçer.",
         "double",
         {card_tuple("5", "♠"), card_tuple("6", "♣"), card_tuple("6", "♥"), card_tuple("9", "♦"),
          card_tuple("10", "♠"), card_tuple("10", "♣")}},
        {"DERS 5: SPLIT",
         "Aynı değerdeki iki kartı iki ayrı ele bölmeyi öğren.",
         "Elinde iki 8 var. SPLIT butonuna bas ve iki ayrı el oluştur.",
         "Split aynı değerdeki iki kartı iki ayrı ele böler. Her el ayrı oynanır.",
         "split",
         {card_tuple("8", "♠"), card_tuple("6", "♣"), card_tuple("8", "♥"), card_tuple("10", "♦"),
          card_tuple("3", "♠"), card_tuple("10", "♣"), card_tuple("10", "♥")}},
    };
    return lessons;
}

} // namespace orvik::game_data

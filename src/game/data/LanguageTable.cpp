/*
 * Holds the texts that code picks by language and the lookups into them. Each phrase is a
 * six-entry array indexed directly by language code, so the entries must stay in code order.
 * HasGroup guards both lookups: without a group, Pick returns nothing and GroupSuffix an empty
 * view.
 */
#include "game/data/LanguageTable.h"

namespace data {

std::optional<std::string_view> LanguageTable::Pick(const InSixLanguages& phrase, int code) {
    // The check must precede the cast: -1 would turn into a huge index.
    if (!HasGroup(code)) return std::nullopt;
    return phrase[static_cast<size_t>(code)];
}

std::string_view LanguageTable::GroupSuffix(int code) {
    // Code 4, German, gives "AL"; code 6 gives the empty view.
    constexpr InSixLanguages Suffixes{"IN", "PT", "ES", "FR", "AL", "IT"};
    return HasGroup(code) ? Suffixes[static_cast<size_t>(code)] : std::string_view{};
}

// The views point at string literals, so a picked phrase stays valid for the whole run. An array
// given too few entries still compiles and leaves the last ones empty, so a new language needs an
// entry in every phrase as well as a larger Count.
const InSixLanguages LanguageTable::ExitQuestion{"EXIT GAME?",        "SAIR DO JOGO?",   "¿SALIR DEL JUEGO?",
                                                 "QUITTER LE JEU?",   "SPIEL VERLASSEN?", "Esci dal gioco?"};

// The default group keeps its Chinese word.
const InSixLanguages LanguageTable::LevelWord{"关卡 ", "Nível ", "Nivel ", "Niveau ", "Level ", "Livello "};
// Each word ends in a space so that the number can follow directly: "Desafio " and 3 make "Desafio
// 3".
const InSixLanguages LanguageTable::ChallengeWord{"Challenge ", "Desafio ", "Desafío ",
                                                  "Défi ",      "Herausforderung ", "Sfida "};

// The default group keeps its Chinese labels; a selected label starts with two spaces.
const InSixLanguages LanguageTable::Unlocked{"已解锁",   "Desbloqueada", "Desbloqueada",
                                             "Débloqué", "Entsperrt",    "Sbloccato"};
const InSixLanguages LanguageTable::Selected{"  使用中",       "  Selecionada", "  Seleccionada",
                                             "  Sélectionné", "  Ausgewählt",  "  Selezionato"};

const InSixLanguages LanguageTable::NoVideo{"No video is ready right now.",
                                            "Nenhum vídeo disponível agora.",
                                            "Ahora no hay ningún vídeo.",
                                            "Aucune vidéo pour le moment.",
                                            "Gerade ist kein Video bereit.",
                                            "Nessun video disponibile ora."};
// NoVideo says that none is ready; this one says that playing it failed.
const InSixLanguages LanguageTable::VideoFailed{"The video could not be played.",
                                                "Não foi possível ver o vídeo.",
                                                "No se pudo ver el vídeo.",
                                                "La vidéo n'a pas pu être lue.",
                                                "Wiedergabe fehlgeschlagen.",
                                                "Impossibile riprodurre il video."};

} // namespace data

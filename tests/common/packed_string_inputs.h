// Inputs of the packer tests, generated the same on every machine (std::mt19937 is fixed by
// the standard; only its raw numbers are used).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace packtest {

// Something like a stored project: names, tags, length fields, doubles (some undefined)
// and free text.
inline std::string ProjektAehnlich(std::size_t groesse) {
    std::mt19937 zufall(4711);
    const char* namen[] = {"Hoehe", "Durchmesser", "Abgastemperatur", "Waermeleistung", "Bezeichnung",
                           "Querschnitt", "Rauhigkeit", "Waermedurchlass", "Strasse", "Ort"};
    const char* texte[] = {"Schornstein aus Formstein", "Edelstahl doppelwandig", "M\xFCller Heizungsbau GmbH",
                           "Verbindungsst\xFC" "ck 90\xB0 Bogen", "Gas-Brennwertkessel"};
    std::string s;
    while (s.size() < groesse) {
        const std::string name = namen[zufall() % 10];
        const std::uint32_t laenge = static_cast<std::uint32_t>(name.size() + 18);
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(laenge >> (8 * i)));
        s += name;
        s += "TR";
        double wert;
        const unsigned art = zufall() % 4;
        if (art == 0) {
            const std::uint64_t u = 0xFFF8000000000000ULL;
            std::memcpy(&wert, &u, 8);
        } else {
            wert = static_cast<double>(zufall() % 100000) / 100.0;
        }
        char b[8];
        std::memcpy(b, &wert, 8);
        s.append(b, 8);
        s.push_back(static_cast<char>(zufall() % 4));
        if (zufall() % 5 == 0) s += texte[zufall() % 5];
    }
    s.resize(groesse);
    return s;
}

inline std::string AlleBytes(int mal) {
    std::string s;
    for (int m = 0; m < mal; ++m)
        for (int c = 0; c < 256; ++c) s.push_back(static_cast<char>(c));
    return s;
}

inline std::string Zufall(std::size_t n, unsigned saat) {
    std::mt19937 zufall(saat);
    std::string s(n, '\0');
    for (auto& c : s) c = static_cast<char>(zufall());
    return s;
}

// Few symbols, runs and blocks repeated with small changes: many equally long matches,
// full-length ones among them.
inline std::string Wiederholend(std::size_t n, int alphabet, unsigned saat) {
    std::mt19937 zufall(saat);
    std::string s;
    while (s.size() < n) {
        switch (zufall() % 3) {
        case 0:
            s.append(1 + zufall() % 200, static_cast<char>('a' + zufall() % alphabet));
            break;
        case 1:
            s.push_back(static_cast<char>('a' + zufall() % alphabet));
            break;
        default: {
            if (s.size() < 2) break;
            const std::size_t ab = s.size() - 1 - zufall() % std::min<std::size_t>(s.size() - 1, 5000);
            std::string block = s.substr(ab, 1 + zufall() % 300);
            if (!block.empty()) block[zufall() % block.size()] ^= 1;
            s += block;
        }
        }
    }
    s.resize(n);
    return s;
}

// The inputs whose packed bytes are pinned: every boundary of the look-ahead and of the
// window, enough symbols for the code tree to be rebuilt, runs that make full-length
// matches, and bytes that do not pack.
inline std::vector<std::pair<std::string, std::string>> FesteEingaben() {
    std::vector<std::pair<std::string, std::string>> e;
    e.emplace_back("empty", "");
    e.emplace_back("one byte", "A");
    e.emplace_back("word", "Abgasanlage");
    e.emplace_back("sentence", "Der Schornstein ist \xFC" "ber Dach zu f\xFC" "hren; die Abgastemperatur am "
                               "Austritt liegt \xFC" "ber dem Taupunkt.");
    const std::string projekt = ProjektAehnlich(200 * 1024);
    for (std::size_t n : {59, 60, 61, 62, 4035, 4036, 4037, 4096, 4097, 8253, 70000, 200 * 1024})
        e.emplace_back("project " + std::to_string(n), projekt.substr(0, n));
    for (std::size_t n : {61, 4097, 100000})
        e.emplace_back("random " + std::to_string(n), Zufall(n, static_cast<unsigned>(n)));
    for (int alphabet : {2, 5, 9})
        e.emplace_back("repetitive " + std::to_string(alphabet), Wiederholend(60000, alphabet, 100u + alphabet));
    e.emplace_back("blanks", std::string(10000, ' '));
    e.emplace_back("zero bytes", std::string(5000, '\0'));
    e.emplace_back("bytes 0..255 repeated", AlleBytes(300));
    return e;
}

// FNV-1a, 64 bits: pins a packed string in one number.
inline std::uint64_t Fnv1a(std::string_view s) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ULL;
    }
    return h;
}

} // namespace packtest

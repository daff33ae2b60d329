// Pack and unpack throughput on a project-like string of about 200 KB.
#include "common/packed_string.h"

#include "bench/bench_util.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Record-like bytes: length fields, field names, doubles (some undefined) and free text.
std::string ProjektAehnlich(std::size_t groesse) {
    std::mt19937 zufall(4711);
    const char* namen[] = {"Hoehe", "Durchmesser", "Abgastemperatur", "Waermeleistung", "Bezeichnung",
                           "Querschnitt", "Rauhigkeit", "Waermedurchlass", "Strasse", "Ort"};
    const char* texte[] = {"Schornstein aus Formstein", "Edelstahl doppelwandig", "Mueller Heizungsbau GmbH",
                           "Verbindungsstueck 90 Grad Bogen", "Gas-Brennwertkessel"};
    std::string s;
    while (s.size() < groesse) {
        const std::string name = namen[zufall() % 10];
        const auto laenge = static_cast<std::uint32_t>(name.size() + 18);
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(laenge >> (8 * i)));
        s += name;
        s += "TR";
        double wert = static_cast<double>(zufall() % 100000) / 100.0;
        if (zufall() % 4 == 0) {
            const std::uint64_t u = 0xFFF8000000000000ULL;
            std::memcpy(&wert, &u, 8);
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

template <typename F>
double Sekunden(int runden, F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) f();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(t1 - t0).count() / runden;
}

} // namespace

int main() {
    using namespace ofenix;
    const std::string text = ProjektAehnlich(200 * 1024);
    std::string gepackt = f_TextGepackt(text);
    const double mb = static_cast<double>(text.size()) / (1024.0 * 1024.0);
    const int runden = 20;

    const double packen = Sekunden(runden, [&] {
        gepackt = f_TextGepackt(text);
        bench::Keep(gepackt);
    });
    std::size_t laenge = 0;
    const double entpacken = Sekunden(runden, [&] {
        auto r = f_TextEntpackt(gepackt);
        laenge += r ? r->size() : 0;
    });
    bench::Keep(laenge);

    bench::Report("input size", static_cast<double>(text.size()) / 1024.0, "KB");
    bench::Report("packed size", static_cast<double>(gepackt.size()) / 1024.0, "KB");
    bench::Report("pack", mb / packen, "MB/s");
    bench::Report("unpack", mb / entpacken, "MB/s");
    return 0;
}

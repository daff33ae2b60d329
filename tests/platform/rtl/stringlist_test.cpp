/*
 * Checks a string list from ordering and searching through its text formats to loading and saving
 * files. ListOf and Items turn literals into a list and a list back into a vector, so whole
 * contents are compared at once. ReadAll and WriteAll reach the disk without the list, which keeps
 * the file tests independent of the code they check. Strings are plain bytes here: letters beyond
 * ASCII are single bytes such as \xFC, not UTF-8. The file tests need MIVO_ROOT to name an
 * existing folder.
 */
#include "platform/rtl/stringlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <vector>

using namespace rtl;

namespace {

std::vector<std::string> Items(const TStringList& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.Count(); ++i) v.push_back(l.Strings(i));
    return v;
}

// Items pass through const char*, so an item with a NUL byte cannot be built this way.
TStringList ListOf(std::initializer_list<const char*> items) {
    TStringList l;
    for (const char* s : items) l.Add(s);
    return l;
}

using V = std::vector<std::string>;

std::filesystem::path Root() { return std::filesystem::path(std::getenv("MIVO_ROOT")); }

// A file that cannot be opened reads as an empty string, so a lost file shows up as a failed
// comparison.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The stream closes on return, so the bytes are written out before the caller loads the file.
void WriteAll(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

} // namespace

TEST(RtlStringList, SortedListsApplyTheDuplicateRule) {
    const struct {
        TDuplicates dup;
        V expected;
        int indexOfSecondB; // what Add("B") returns
    } cases[] = {
        {dupIgnore, {"a", "b", "c"}, 1},
        {dupAccept, {"a", "B", "b", "c"}, 1}, // inserted before its equal
        {dupError, {"a", "b", "c"}, -1},
    };
    // The order and the duplicate rule are set before the first Add, because the rule is applied
    // as items come in. "B" equals "b" here since comparison ignores case by default.
    for (const auto& c : cases) {
        TStringList l;
        l.SetSorted(true);
        l.SetDuplicates(c.dup);
        l.AddObject("b", 2);
        l.AddObject("a", 1);
        l.AddObject("c", 3);
        if (c.dup == dupError) {
            // The refused item must leave no trace: the checks below still expect three items with
            // their objects.
            EXPECT_THROW(l.AddObject("B", 4), EStringListError);
        } else {
            EXPECT_EQ(l.AddObject("B", 4), c.indexOfSecondB);
        }
        EXPECT_EQ(Items(l), c.expected) << c.dup;
        // Objects travel with their strings.
        EXPECT_EQ(l.Objects(0), 1);
        EXPECT_EQ(l.Objects(l.Count() - 1), 3);
    }

    // With dupAccept, Find gives the first of a run of equal items.
    TStringList run;
    run.SetSorted(true);
    run.SetDuplicates(dupAccept);
    // Each new x goes before its equals, so the objects stand as 3, 2, 1, 0. Adding "a" then takes
    // index 0 and moves the run to 1 through 4.
    for (int i = 0; i < 4; ++i) run.AddObject("x", i);
    run.Add("a");
    int index = -1;
    EXPECT_TRUE(run.Find("X", index));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(run.AddObject("X", 9), 1);
    EXPECT_EQ(run.Objects(1), 9);
    EXPECT_EQ(run.Objects(2), 3); // later additions come first
}

TEST(RtlStringList, FindIndexOfAndSortedRestrictions) {
    TStringList l = ListOf({"d\xFC", "Beta", "alpha", "DX", "gamma"});
    EXPECT_EQ(l.IndexOf("ALPHA"), 2);      // unsorted: linear, case-insensitive
    EXPECT_EQ(l.IndexOf("D\xDC"), 0);      // ANSI letters fold too (ü/Ü)
    EXPECT_EQ(l.IndexOf("delta"), -1);
    l.SetSorted(true);
    // Without regard to case, X sorts before the byte \xFC, so "DX" comes ahead of "d\xFC".
    EXPECT_EQ(Items(l), (V{"alpha", "Beta", "DX", "d\xFC", "gamma"}));
    int index = -1;
    EXPECT_TRUE(l.Find("beta", index));
    EXPECT_EQ(index, 1);
    // On a miss, index is still set: "c" belongs between "Beta" and "DX", hence 2, and "zeta"
    // belongs after the last item, hence Count.
    EXPECT_FALSE(l.Find("c", index));
    EXPECT_EQ(index, 2); // where it would go
    EXPECT_FALSE(l.Find("zeta", index));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(l.IndexOf("GAMMA"), 4);
    // A position chosen by the caller could break the order that Find relies on, so a sorted list
    // refuses both calls.
    EXPECT_THROW(l.Insert(0, "x"), EStringListError);
    EXPECT_THROW(l.SetStrings(0, "x"), EStringListError);
    EXPECT_EQ(l.Count(), 5);

    // Switching to exact comparison re-sorts, so Find keeps working.
    l.SetCaseSensitive(true);
    // In byte order capitals come first: 'B' and 'D' are below 'a'.
    EXPECT_EQ(Items(l), (V{"Beta", "DX", "alpha", "d\xFC", "gamma"}));
    EXPECT_TRUE(l.Find("alpha", index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(l.IndexOf("ALPHA"), -1);
}

// Reading and deleting accept 0 to Count - 1, while Insert accepts Count as well.
TEST(RtlStringList, IndexErrors) {
    TStringList l = ListOf({"a"});
    EXPECT_THROW(l.Strings(1), EStringListError);
    EXPECT_THROW(l.Strings(-1), EStringListError);
    EXPECT_THROW(l.Delete(1), EStringListError);
    EXPECT_THROW(l.Objects(1), EStringListError);
    EXPECT_THROW(l.Insert(2, "x"), EStringListError);
    l.Insert(1, "b"); // Count itself appends
    l.Insert(0, "c");
    // The list is c, a, b at this point, so "a" goes.
    l.Delete(1);
    EXPECT_EQ(Items(l), (V{"c", "b"}));
}

TEST(RtlStringList, QuicksortOrdersEqualKeysAsTheClassLibrary) {
    // Keyed on the first character only; the order of the equal keys is the one the
    // class library's quicksort (middle pivot followed through the exchanges) gives.
    const auto byFirstChar = [](TStringList& list, int i, int j) {
        return list.Strings(i)[0] - list.Strings(j)[0];
    };
    // In the first row the pivot is 1c. 1a and 1e change places, then 1c and 0d, and the pivot is
    // followed to index 3: 1e 0b 0d 1c 1a. The parts 0 to 2 and 3 to 4 then exchange their ends,
    // giving 0d 0b 1e and 1a 1c.
    const struct {
        V items, sorted;
    } cases[] = {
        {{"1a", "0b", "1c", "0d", "1e"}, {"0d", "0b", "1e", "1a", "1c"}},
        {{"0a", "0b", "1c", "0d", "0e"}, {"0e", "0d", "0a", "0b", "1c"}}, // the pivot moves
    };
    for (const auto& c : cases) {
        TStringList l;
        for (const auto& s : c.items) l.Add(s);
        l.CustomSort(byFirstChar);
        EXPECT_EQ(Items(l), c.sorted);
    }

    // Larger lists: sorted by the key, nothing lost.
    std::mt19937 rng(7);
    TStringList big;
    V all;
    for (int i = 0; i < 300; ++i) {
        // The key is one digit, so the first character holds all of it, and the suffix makes each
        // item unique. The fixed seed gives the same list on every run.
        std::string s = std::to_string(rng() % 10) + "-" + std::to_string(i);
        big.AddObject(s, i);
        all.push_back(s);
    }
    big.CustomSort(byFirstChar);
    V got = Items(big);
    for (std::size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i - 1][0], got[i][0]);
    // The object is the position at which the string was added, so this proves that strings and
    // objects moved together. It must run before "all" is sorted below, which would break that
    // indexing.
    for (int i = 0; i < big.Count(); ++i) EXPECT_EQ(big.Strings(i), all[static_cast<std::size_t>(big.Objects(i))]);
    std::sort(got.begin(), got.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(got, all);

    // A comparison that contradicts itself must not run off the list.
    TStringList odd = ListOf({"x", "y", "z", "w", "v"});
    // With a constant answer, a scan that waits for the comparison to stop it would never stop. No
    // order can be expected, only that all five items survive.
    odd.CustomSort([](TStringList&, int, int) { return -1; });
    odd.CustomSort([](TStringList&, int, int) { return 1; });
    got = Items(odd);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (V{"v", "w", "x", "y", "z"}));

    // A sorted list keeps its order.
    TStringList sorted = ListOf({"b", "a"});
    sorted.SetSorted(true);
    // This comparison would reverse the list if it were used.
    sorted.CustomSort([](TStringList&, int i, int j) { return j - i; });
    EXPECT_EQ(Items(sorted), (V{"a", "b"}));
}

// "\r\n" is one line end, but "\n\r" is two with an empty item between. An end closes an item and
// opens none, so "\r\n" gives one empty item and "" gives no items.
TEST(RtlStringList, TextSplitsAtEveryLineEnd) {
    const struct {
        const char* text;
        V items;
    } cases[] = {
        {"a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"", {}},
        {"no end", {"no end"}},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.SetText(c.text);
        EXPECT_EQ(Items(l), c.items) << c.text;
    }
    TStringList l = ListOf({"a", "", "\xE4"});
    // The last item gets a line end too, so an empty item at the end is not lost when the text is
    // read back.
    EXPECT_EQ(l.Text(), "a\r\n\r\n\xE4\r\n");
}

TEST(RtlStringList, CommaTextQuoting) {
    TStringList l;
    // Blanks separate fields like commas. Quotes count only at the start of a field, so e""f keeps
    // both of its quotes.
    l.SetCommaText("a b,\"c,d\",e\"\"f");
    EXPECT_EQ(Items(l), (V{"a", "b", "c,d", "e\"\"f"}));
    // Written out, an item with quotes is enclosed and each inner quote doubled: the two in e""f
    // become four.
    EXPECT_EQ(l.CommaText(), "a,b,\"c,d\",\"e\"\"\"\"f\"");

    // The text is a std::string because the NUL case needs its length of 6; a const char* would
    // already end at the NUL. Unlike a line end, a final comma does open one more, empty item.
    const struct {
        std::string text;
        V items;
    } reads[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"  a  ,  b  ", {"a", "b"}},
        {"\"\"", {""}},
        {"\"abc", {"abc"}},            // missing closing quote: the rest
        {"\"ab\"cd,e", {"ab", "cd", "e"}}, // text after a closing quote is a new field
        {"a\tb", {"a", "b"}},
        {std::string("a,b\0,c", 6), {"a", "b"}}, // a NUL byte ends the text
        {"", {}},
    };
    for (const auto& c : reads) {
        l.SetCommaText(c.text);
        EXPECT_EQ(Items(l), c.items) << c.text;
    }

    // Lists that must survive the round trip.
    const V lists[] = {
        {""},
        {"", ""},
        {"x y", "q\"q", "", ",", " lead"},
        {"\"", "a\r\nb", "\t"},
    };
    for (const auto& items : lists) {
        TStringList src;
        for (const auto& s : items) src.Add(s);
        TStringList back;
        back.SetCommaText(src.CommaText());
        EXPECT_EQ(Items(back), items) << src.CommaText();
    }
    // A single empty item is written as a pair of quotes, because empty text reads back as a list
    // without items.
    EXPECT_EQ(ListOf({""}).CommaText(), "\"\"");
    EXPECT_EQ(TStringList().CommaText(), "");
}

TEST(RtlStringList, DelimitedTextStrictAndLoose) {
    TStringList l;
    l.SetDelimiter(';');
    l.SetQuoteChar('\'');
    l.SetDelimitedText("a b;'c;d';e");
    EXPECT_EQ(Items(l), (V{"a", "b", "c;d", "e"}));
    l.SetStrictDelimiter(true);
    // When strict, only the delimiter separates, so blanks stay part of the items; quotes are
    // still honoured.
    l.SetDelimitedText(" a b ;'c;d';e f");
    EXPECT_EQ(Items(l), (V{" a b ", "c;d", "e f"}));
    EXPECT_EQ(l.DelimitedText(), " a b ;'c;d';e f"); // blanks need no quotes when strict
    l.SetStrictDelimiter(false);
    // The same items now need quotes for their blanks, since a loose reader would split there.
    EXPECT_EQ(l.DelimitedText(), "' a b ';'c;d';'e f'");
    // CommaText ignores the list's own delimiter settings.
    EXPECT_EQ(l.CommaText(), "\" a b \",c;d,\"e f\"");
}

TEST(RtlStringList, NamesAndValues) {
    TStringList l = ListOf({"a=1", "B=2=3", "c", "=x"});
    EXPECT_EQ(l.Names(0), "a");
    EXPECT_EQ(l.Names(2), "");
    EXPECT_EQ(l.Values("b"), "2=3");
    EXPECT_EQ(l.Values("c"), ""); // an item without separator has no name
    EXPECT_EQ(l.IndexOfName("C"), -1);
    // "=x" has an empty name and is found, whereas "c" has no name at all and is passed over.
    EXPECT_EQ(l.IndexOfName(""), 3);
    EXPECT_EQ(l.ValueFromIndex(1), "2=3");
    EXPECT_EQ(l.ValueFromIndex(2), ""); // not "" minus its first character
    // The name matches "a" without regard to case, and the item is rewritten with the caller's
    // spelling. An unknown name is appended, and an empty value deletes the item.
    l.SetValues("A", "9");
    l.SetValues("new", "x");
    l.SetValues("b", "");
    EXPECT_EQ(Items(l), (V{"A=9", "c", "=x", "new=x"}));
    l.SetNameValueSeparator(':');
    l.SetValues("k", "v");
    EXPECT_EQ(l.Values("K"), "v");
    // With ':' as the separator, "A=9" no longer has a name.
    EXPECT_EQ(l.Names(0), "");

    TStringList sorted = ListOf({"b=1", "a=2"});
    sorted.SetSorted(true);
    EXPECT_THROW(sorted.SetValues("c", "3"), EStringListError);
    EXPECT_EQ(Items(sorted), (V{"a=2", "b=1"})); // nothing half-done
}

TEST(RtlStringList, LoadAndSaveAreByteExact) {
    const auto dir = Root() / "load-save";
    std::filesystem::create_directory(dir);
    const auto path = dir / "liste.txt";
    // The literal is split because a hex escape takes in every hex digit that follows; "\xDFe"
    // would be read as one escape.
    TStringList l = ListOf({"Gr\xFC\xDF" "e", "", "a;b"});
    l.SaveToFile(path.string());
    EXPECT_EQ(ReadAll(path), "Gr\xFC\xDF" "e\r\n\r\na;b\r\n");

    // Subtracting 1 drops the literal's own terminator but keeps the NUL inside. Loading must
    // carry that byte through, whereas comma text ends at it.
    const char raw[] = "eins\ntwo\rdrei\r\n\xE4\0x";
    WriteAll(path, std::string(raw, sizeof raw - 1));
    TStringList back;
    back.LoadFromFile(path.string());
    EXPECT_EQ(Items(back), (V{"eins", "two", "drei", std::string("\xE4\0x", 3)}));

    EXPECT_THROW(back.LoadFromFile((dir / "fehlt.txt").string()), EFOpenError);
    // Saving does not create the missing folder "kein".
    EXPECT_THROW(l.SaveToFile((dir / "kein" / "ordner.txt").string()), EFCreateError);
}

TEST(RtlStringList, FailedSaveKeepsTheOldFile) {
    const auto dir = Root() / "failed-save";
    std::filesystem::create_directory(dir);
    const auto path = dir / "alt.txt";
    WriteAll(path, "old\r\n");
    TStringList l;
    // One line of 4096 bytes is far beyond the limit of 100 set below, so the save must fail
    // partway.
    l.SetText(std::string(4096, 'x'));
    // A file size limit stands in for a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. Going past it
    // sends SIGXFSZ, which would end the process; with the signal ignored, the write fails with an
    // error instead.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(l.SaveToFile(path.string()), EFCreateError);
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(ReadAll(path), "old\r\n");
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1); // no temporary file left behind
}

// Everyday words on the generated dictionaries: the look-up of a frequent noun, verb or adjective
// in a neutral frame gives its everyday translation, in both directions.
#include "core/engine.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/entries.h"
#include "data/look_up.h"
#include "driver/driver.h"
#include "encoding.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ombrix {
namespace {

// The frame puts the word where its class is plain from the words before it: a noun after an
// article, an adjective after "is" with a word after it, a verb after a pronoun.
enum class Frame { Noun, Adjective, Verb };

// One row of the tables below. The strings stay in UTF-8 here and are converted to Windows-1252
// when a row is used, because the look-up and the comparison both work on Windows-1252 text. The
// members are literals and plain values, so the whole table can be constexpr.
struct Everyday {
    // The base form, without article or pronoun, since the frame supplies those. It is lower-cased
    // before it becomes the look-up key.
    const char* word; // UTF-8
    Frame frame;
    // The slash is the only separator and nothing is trimmed, so a space beside it would become
    // part of the translation and stop it from matching. "sisko/sisar" accepts either word on its
    // own, not the two together.
    const char* expected; // UTF-8; "/" between translations that are equally everyday
};

using F = Frame;

// Frequent English nouns, verbs and adjectives with their everyday Finnish translation.
constexpr Everyday kEnglish[] = {
    {"time", F::Noun, "aika"},
    {"year", F::Noun, "vuosi"},
    {"day", F::Noun, "päivä"},
    {"week", F::Noun, "viikko"},
    {"month", F::Noun, "kuukausi"},
    {"hour", F::Noun, "tunti"},
    {"minute", F::Noun, "minuutti"},
    {"morning", F::Noun, "aamu"},
    {"evening", F::Noun, "ilta"},
    {"night", F::Noun, "yö"},
    {"man", F::Noun, "mies"},
    {"woman", F::Noun, "nainen"},
    {"child", F::Noun, "lapsi"},
    {"boy", F::Noun, "poika"},
    {"girl", F::Noun, "tyttö"},
    {"friend", F::Noun, "ystävä"},
    {"family", F::Noun, "perhe"},
    {"mother", F::Noun, "äiti"},
    {"father", F::Noun, "isä"},
    {"brother", F::Noun, "veli"},
    {"sister", F::Noun, "sisko/sisar"},
    {"house", F::Noun, "talo"},
    {"home", F::Noun, "koti"},
    {"room", F::Noun, "huone"},
    {"door", F::Noun, "ovi"},
    {"window", F::Noun, "ikkuna"},
    {"table", F::Noun, "pöytä"},
    {"chair", F::Noun, "tuoli"},
    {"bed", F::Noun, "sänky/vuode"},
    {"kitchen", F::Noun, "keittiö"},
    {"car", F::Noun, "auto"},
    {"bus", F::Noun, "bussi/linja-auto"},
    {"train", F::Noun, "juna"},
    {"road", F::Noun, "tie"},
    {"street", F::Noun, "katu"},
    {"city", F::Noun, "kaupunki"},
    {"village", F::Noun, "kylä"},
    {"country", F::Noun, "maa"},
    {"world", F::Noun, "maailma"},
    {"school", F::Noun, "koulu"},
    {"job", F::Noun, "työ/työpaikka"},
    {"shop", F::Noun, "kauppa"},
    {"money", F::Noun, "raha"},
    {"book", F::Noun, "kirja"},
    {"letter", F::Noun, "kirje"},
    {"picture", F::Noun, "kuva"},
    {"water", F::Noun, "vesi"},
    {"food", F::Noun, "ruoka"},
    {"bread", F::Noun, "leipä"},
    {"milk", F::Noun, "maito"},
    {"coffee", F::Noun, "kahvi"},
    {"tea", F::Noun, "tee"},
    {"meat", F::Noun, "liha"},
    {"fish", F::Noun, "kala"},
    {"apple", F::Noun, "omena"},
    {"tree", F::Noun, "puu"},
    {"flower", F::Noun, "kukka"},
    {"forest", F::Noun, "metsä"},
    {"lake", F::Noun, "järvi"},
    {"sea", F::Noun, "meri"},
    {"river", F::Noun, "joki"},
    {"island", F::Noun, "saari"},
    {"mountain", F::Noun, "vuori"},
    {"sun", F::Noun, "aurinko"},
    {"moon", F::Noun, "kuu"},
    {"star", F::Noun, "tähti"},
    {"sky", F::Noun, "taivas"},
    {"rain", F::Noun, "sade"},
    {"snow", F::Noun, "lumi"},
    {"wind", F::Noun, "tuuli"},
    {"weather", F::Noun, "sää"},
    {"summer", F::Noun, "kesä"},
    {"winter", F::Noun, "talvi"},
    {"autumn", F::Noun, "syksy"},
    {"dog", F::Noun, "koira"},
    {"cat", F::Noun, "kissa"},
    {"horse", F::Noun, "hevonen"},
    {"bird", F::Noun, "lintu"},
    {"head", F::Noun, "pää"},
    {"hand", F::Noun, "käsi"},
    {"eye", F::Noun, "silmä"},
    {"heart", F::Noun, "sydän"},
    {"name", F::Noun, "nimi"},
    {"word", F::Noun, "sana"},
    {"language", F::Noun, "kieli"},
    {"question", F::Noun, "kysymys"},
    {"answer", F::Noun, "vastaus"},
    {"idea", F::Noun, "idea/ajatus"},
    {"problem", F::Noun, "ongelma"},
    {"story", F::Noun, "tarina"},
    {"song", F::Noun, "laulu"},
    {"music", F::Noun, "musiikki"},
    {"game", F::Noun, "peli"},
    {"ball", F::Noun, "pallo"},
    {"phone", F::Noun, "puhelin"},
    {"doctor", F::Noun, "lääkäri"},
    {"teacher", F::Noun, "opettaja"},
    {"church", F::Noun, "kirkko"},
    {"hospital", F::Noun, "sairaala"},
    {"shoe", F::Noun, "kenkä"},
    {"key", F::Noun, "avain"},
    {"clock", F::Noun, "kello"},
    {"cup", F::Noun, "kuppi"},
    {"knife", F::Noun, "veitsi"},
    {"bottle", F::Noun, "pullo"},
    {"fire", F::Noun, "tuli"},
    {"stone", F::Noun, "kivi"},
    {"salt", F::Noun, "suola"},
    {"sugar", F::Noun, "sokeri"},
    {"egg", F::Noun, "muna"},
    {"cheese", F::Noun, "juusto"},
    {"beer", F::Noun, "olut"},
    {"wine", F::Noun, "viini"},
    {"ice", F::Noun, "jää"},
    {"war", F::Noun, "sota"},
    {"go", F::Verb, "mennä"},
    {"come", F::Verb, "tulla"},
    {"see", F::Verb, "nähdä"},
    {"look", F::Verb, "katsoa"},
    {"hear", F::Verb, "kuulla"},
    {"listen", F::Verb, "kuunnella"},
    {"make", F::Verb, "tehdä"},
    {"take", F::Verb, "ottaa"},
    {"get", F::Verb, "saada"},
    {"give", F::Verb, "antaa"},
    {"say", F::Verb, "sanoa"},
    {"tell", F::Verb, "kertoa"},
    {"ask", F::Verb, "kysyä"},
    {"speak", F::Verb, "puhua"},
    {"know", F::Verb, "tietää"},
    {"think", F::Verb, "ajatella"},
    {"understand", F::Verb, "ymmärtää"},
    {"want", F::Verb, "haluta"},
    {"need", F::Verb, "tarvita"},
    {"live", F::Verb, "asua/elää"},
    {"eat", F::Verb, "syödä"},
    {"drink", F::Verb, "juoda"},
    {"sleep", F::Verb, "nukkua"},
    {"read", F::Verb, "lukea"},
    {"write", F::Verb, "kirjoittaa"},
    {"help", F::Verb, "auttaa"},
    {"run", F::Verb, "juosta"},
    {"walk", F::Verb, "kävellä"},
    {"drive", F::Verb, "ajaa"},
    {"buy", F::Verb, "ostaa"},
    {"sell", F::Verb, "myydä"},
    {"pay", F::Verb, "maksaa"},
    {"find", F::Verb, "löytää"},
    {"begin", F::Verb, "alkaa/aloittaa"},
    {"open", F::Verb, "avata"},
    {"sit", F::Verb, "istua"},
    {"stand", F::Verb, "seistä"},
    {"meet", F::Verb, "tavata"},
    {"learn", F::Verb, "oppia"},
    {"teach", F::Verb, "opettaa"},
    {"use", F::Verb, "käyttää"},
    {"try", F::Verb, "yrittää"},
    {"feel", F::Verb, "tuntea"},
    {"love", F::Verb, "rakastaa"},
    {"wait", F::Verb, "odottaa"},
    {"swim", F::Verb, "uida"},
    {"sing", F::Verb, "laulaa"},
    {"dance", F::Verb, "tanssia"},
    {"laugh", F::Verb, "nauraa"},
    {"cry", F::Verb, "itkeä"},
    {"travel", F::Verb, "matkustaa"},
    {"wash", F::Verb, "pestä"},
    {"forget", F::Verb, "unohtaa"},
    {"remember", F::Verb, "muistaa"},
    {"win", F::Verb, "voittaa"},
    {"carry", F::Verb, "kantaa"},
    {"send", F::Verb, "lähettää"},
    {"bring", F::Verb, "tuoda"},
    {"fly", F::Verb, "lentää"},
    {"build", F::Verb, "rakentaa"},
    {"good", F::Adjective, "hyvä"},
    {"bad", F::Adjective, "huono/paha"},
    {"big", F::Adjective, "iso/suuri"},
    {"small", F::Adjective, "pieni"},
    {"new", F::Adjective, "uusi"},
    {"old", F::Adjective, "vanha"},
    {"long", F::Adjective, "pitkä"},
    {"short", F::Adjective, "lyhyt"},
    {"young", F::Adjective, "nuori"},
    {"high", F::Adjective, "korkea"},
    {"low", F::Adjective, "matala"},
    {"beautiful", F::Adjective, "kaunis"},
    {"happy", F::Adjective, "iloinen/onnellinen"},
    {"sad", F::Adjective, "surullinen"},
    {"cold", F::Adjective, "kylmä"},
    {"hot", F::Adjective, "kuuma"},
    {"warm", F::Adjective, "lämmin"},
    {"easy", F::Adjective, "helppo"},
    {"difficult", F::Adjective, "vaikea"},
    {"important", F::Adjective, "tärkeä"},
    {"nice", F::Adjective, "kiva/mukava"},
    {"fast", F::Adjective, "nopea"},
    {"slow", F::Adjective, "hidas"},
    {"strong", F::Adjective, "vahva"},
    {"weak", F::Adjective, "heikko"},
    {"rich", F::Adjective, "rikas"},
    {"poor", F::Adjective, "köyhä"},
    {"cheap", F::Adjective, "halpa"},
    {"expensive", F::Adjective, "kallis"},
    {"full", F::Adjective, "täysi"},
    {"empty", F::Adjective, "tyhjä"},
    {"clean", F::Adjective, "puhdas"},
    {"dirty", F::Adjective, "likainen"},
    {"dark", F::Adjective, "pimeä/tumma"},
    {"heavy", F::Adjective, "raskas/painava"},
    {"soft", F::Adjective, "pehmeä"},
    {"quiet", F::Adjective, "hiljainen"},
    {"red", F::Adjective, "punainen"},
    {"blue", F::Adjective, "sininen"},
    {"green", F::Adjective, "vihreä"},
    {"white", F::Adjective, "valkoinen"},
    {"black", F::Adjective, "musta"},
    {"yellow", F::Adjective, "keltainen"},
    {"tired", F::Adjective, "väsynyt"},
    {"hungry", F::Adjective, "nälkäinen"},
    {"ready", F::Adjective, "valmis"},
    {"free", F::Adjective, "vapaa/ilmainen"},
    {"sick", F::Adjective, "sairas"},
    {"busy", F::Adjective, "kiireinen"},
    {"dry", F::Adjective, "kuiva"},
    {"wet", F::Adjective, "märkä"},
    {"sweet", F::Adjective, "makea/suloinen"},
    {"right", F::Adjective, "oikea"},
    {"wrong", F::Adjective, "väärä"},
};

// Frequent Finnish nouns, verbs and adjectives with their everyday English translation.
constexpr Everyday kFinnish[] = {
    {"aika", F::Noun, "time"},
    {"vuosi", F::Noun, "year"},
    {"päivä", F::Noun, "day"},
    {"viikko", F::Noun, "week"},
    {"kuukausi", F::Noun, "month"},
    {"tunti", F::Noun, "hour"},
    {"minuutti", F::Noun, "minute"},
    {"aamu", F::Noun, "morning"},
    {"ilta", F::Noun, "evening"},
    {"yö", F::Noun, "night"},
    {"mies", F::Noun, "man"},
    {"nainen", F::Noun, "woman"},
    {"lapsi", F::Noun, "child"},
    {"poika", F::Noun, "boy/son"},
    {"tyttö", F::Noun, "girl"},
    {"ystävä", F::Noun, "friend"},
    {"perhe", F::Noun, "family"},
    {"äiti", F::Noun, "mother"},
    {"isä", F::Noun, "father"},
    {"veli", F::Noun, "brother"},
    {"sisko", F::Noun, "sister"},
    {"talo", F::Noun, "house"},
    {"koti", F::Noun, "home"},
    {"huone", F::Noun, "room"},
    {"ovi", F::Noun, "door"},
    {"ikkuna", F::Noun, "window"},
    {"pöytä", F::Noun, "table"},
    {"tuoli", F::Noun, "chair"},
    {"sänky", F::Noun, "bed"},
    {"keittiö", F::Noun, "kitchen"},
    {"auto", F::Noun, "car"},
    {"bussi", F::Noun, "bus"},
    {"juna", F::Noun, "train"},
    {"tie", F::Noun, "road/way"},
    {"katu", F::Noun, "street"},
    {"kaupunki", F::Noun, "city/town"},
    {"kylä", F::Noun, "village"},
    {"maa", F::Noun, "country/land/earth"},
    {"maailma", F::Noun, "world"},
    {"koulu", F::Noun, "school"},
    {"työ", F::Noun, "work/job"},
    {"kauppa", F::Noun, "shop/store"},
    {"raha", F::Noun, "money"},
    {"kirja", F::Noun, "book"},
    {"kirje", F::Noun, "letter"},
    {"kuva", F::Noun, "picture/image"},
    {"vesi", F::Noun, "water"},
    {"ruoka", F::Noun, "food"},
    {"leipä", F::Noun, "bread"},
    {"maito", F::Noun, "milk"},
    {"kahvi", F::Noun, "coffee"},
    {"tee", F::Noun, "tea"},
    {"liha", F::Noun, "meat"},
    {"kala", F::Noun, "fish"},
    {"omena", F::Noun, "apple"},
    {"puu", F::Noun, "tree/wood"},
    {"kukka", F::Noun, "flower"},
    {"metsä", F::Noun, "forest"},
    {"järvi", F::Noun, "lake"},
    {"meri", F::Noun, "sea"},
    {"joki", F::Noun, "river"},
    {"saari", F::Noun, "island"},
    {"vuori", F::Noun, "mountain"},
    {"aurinko", F::Noun, "sun"},
    {"kuu", F::Noun, "moon"},
    {"tähti", F::Noun, "star"},
    {"taivas", F::Noun, "sky/heaven"},
    {"sade", F::Noun, "rain"},
    {"lumi", F::Noun, "snow"},
    {"tuuli", F::Noun, "wind"},
    {"sää", F::Noun, "weather"},
    {"kesä", F::Noun, "summer"},
    {"talvi", F::Noun, "winter"},
    {"syksy", F::Noun, "autumn/fall"},
    {"koira", F::Noun, "dog"},
    {"kissa", F::Noun, "cat"},
    {"hevonen", F::Noun, "horse"},
    {"lintu", F::Noun, "bird"},
    {"pää", F::Noun, "head"},
    {"käsi", F::Noun, "hand/arm"},
    {"silmä", F::Noun, "eye"},
    {"sydän", F::Noun, "heart"},
    {"nimi", F::Noun, "name"},
    {"sana", F::Noun, "word"},
    {"kieli", F::Noun, "language/tongue"},
    {"kysymys", F::Noun, "question"},
    {"vastaus", F::Noun, "answer"},
    {"ajatus", F::Noun, "thought/idea"},
    {"ongelma", F::Noun, "problem"},
    {"tarina", F::Noun, "story"},
    {"laulu", F::Noun, "song"},
    {"musiikki", F::Noun, "music"},
    {"peli", F::Noun, "game"},
    {"pallo", F::Noun, "ball"},
    {"puhelin", F::Noun, "phone/telephone"},
    {"lääkäri", F::Noun, "doctor"},
    {"opettaja", F::Noun, "teacher"},
    {"kirkko", F::Noun, "church"},
    {"sairaala", F::Noun, "hospital"},
    {"kenkä", F::Noun, "shoe"},
    {"avain", F::Noun, "key"},
    {"kello", F::Noun, "clock/watch"},
    {"kuppi", F::Noun, "cup"},
    {"veitsi", F::Noun, "knife"},
    {"pullo", F::Noun, "bottle"},
    {"tuli", F::Noun, "fire"},
    {"kivi", F::Noun, "stone/rock"},
    {"suola", F::Noun, "salt"},
    {"sokeri", F::Noun, "sugar"},
    {"muna", F::Noun, "egg"},
    {"juusto", F::Noun, "cheese"},
    {"olut", F::Noun, "beer"},
    {"viini", F::Noun, "wine"},
    {"jää", F::Noun, "ice"},
    {"sota", F::Noun, "war"},
    {"mennä", F::Verb, "go"},
    {"tulla", F::Verb, "come"},
    {"nähdä", F::Verb, "see"},
    {"katsoa", F::Verb, "look/watch"},
    {"kuulla", F::Verb, "hear"},
    {"kuunnella", F::Verb, "listen"},
    {"tehdä", F::Verb, "do/make"},
    {"ottaa", F::Verb, "take"},
    {"saada", F::Verb, "get"},
    {"antaa", F::Verb, "give"},
    {"sanoa", F::Verb, "say"},
    {"kertoa", F::Verb, "tell"},
    {"kysyä", F::Verb, "ask"},
    {"puhua", F::Verb, "speak/talk"},
    {"tietää", F::Verb, "know"},
    {"ajatella", F::Verb, "think"},
    {"ymmärtää", F::Verb, "understand"},
    {"haluta", F::Verb, "want"},
    {"tarvita", F::Verb, "need"},
    {"asua", F::Verb, "live"},
    {"elää", F::Verb, "live"},
    {"syödä", F::Verb, "eat"},
    {"juoda", F::Verb, "drink"},
    {"nukkua", F::Verb, "sleep"},
    {"lukea", F::Verb, "read"},
    {"kirjoittaa", F::Verb, "write"},
    {"auttaa", F::Verb, "help"},
    {"juosta", F::Verb, "run"},
    {"kävellä", F::Verb, "walk"},
    {"ajaa", F::Verb, "drive"},
    {"ostaa", F::Verb, "buy"},
    {"myydä", F::Verb, "sell"},
    {"maksaa", F::Verb, "pay/cost"},
    {"löytää", F::Verb, "find"},
    {"alkaa", F::Verb, "begin/start"},
    {"avata", F::Verb, "open"},
    {"istua", F::Verb, "sit"},
    {"seistä", F::Verb, "stand"},
    {"tavata", F::Verb, "meet"},
    {"oppia", F::Verb, "learn"},
    {"opettaa", F::Verb, "teach"},
    {"käyttää", F::Verb, "use"},
    {"yrittää", F::Verb, "try"},
    {"tuntea", F::Verb, "feel/know"},
    {"rakastaa", F::Verb, "love"},
    {"odottaa", F::Verb, "wait"},
    {"uida", F::Verb, "swim"},
    {"laulaa", F::Verb, "sing"},
    {"tanssia", F::Verb, "dance"},
    {"nauraa", F::Verb, "laugh"},
    {"itkeä", F::Verb, "cry"},
    {"matkustaa", F::Verb, "travel"},
    {"pestä", F::Verb, "wash"},
    {"unohtaa", F::Verb, "forget"},
    {"muistaa", F::Verb, "remember"},
    {"voittaa", F::Verb, "win"},
    {"kantaa", F::Verb, "carry"},
    {"lähettää", F::Verb, "send"},
    {"tuoda", F::Verb, "bring"},
    {"lentää", F::Verb, "fly"},
    {"rakentaa", F::Verb, "build"},
    {"hyvä", F::Adjective, "good"},
    {"huono", F::Adjective, "bad/poor"},
    {"iso", F::Adjective, "big/large"},
    {"suuri", F::Adjective, "big/large/great"},
    {"pieni", F::Adjective, "small/little"},
    {"uusi", F::Adjective, "new"},
    {"vanha", F::Adjective, "old"},
    {"pitkä", F::Adjective, "long/tall"},
    {"lyhyt", F::Adjective, "short"},
    {"nuori", F::Adjective, "young"},
    {"korkea", F::Adjective, "high/tall"},
    {"matala", F::Adjective, "low"},
    {"kaunis", F::Adjective, "beautiful"},
    {"iloinen", F::Adjective, "happy/cheerful"},
    {"surullinen", F::Adjective, "sad"},
    {"kylmä", F::Adjective, "cold"},
    {"kuuma", F::Adjective, "hot"},
    {"lämmin", F::Adjective, "warm"},
    {"helppo", F::Adjective, "easy"},
    {"vaikea", F::Adjective, "difficult/hard"},
    {"tärkeä", F::Adjective, "important"},
    {"kiva", F::Adjective, "nice"},
    {"nopea", F::Adjective, "fast/quick"},
    {"hidas", F::Adjective, "slow"},
    {"vahva", F::Adjective, "strong"},
    {"heikko", F::Adjective, "weak"},
    {"rikas", F::Adjective, "rich"},
    {"köyhä", F::Adjective, "poor"},
    {"halpa", F::Adjective, "cheap"},
    {"kallis", F::Adjective, "expensive"},
    {"täysi", F::Adjective, "full"},
    {"tyhjä", F::Adjective, "empty"},
    {"puhdas", F::Adjective, "clean"},
    {"likainen", F::Adjective, "dirty"},
    {"pimeä", F::Adjective, "dark"},
    {"raskas", F::Adjective, "heavy"},
    {"pehmeä", F::Adjective, "soft"},
    {"hiljainen", F::Adjective, "quiet/silent"},
    {"punainen", F::Adjective, "red"},
    {"sininen", F::Adjective, "blue"},
    {"vihreä", F::Adjective, "green"},
    {"valkoinen", F::Adjective, "white"},
    {"musta", F::Adjective, "black"},
    {"keltainen", F::Adjective, "yellow"},
    {"väsynyt", F::Adjective, "tired"},
    {"nälkäinen", F::Adjective, "hungry"},
    {"valmis", F::Adjective, "ready"},
    {"vapaa", F::Adjective, "free"},
    {"sairas", F::Adjective, "ill/sick"},
    {"kiireinen", F::Adjective, "busy"},
    {"kuiva", F::Adjective, "dry"},
    {"märkä", F::Adjective, "wet"},
    {"makea", F::Adjective, "sweet"},
    {"oikea", F::Adjective, "right/correct"},
    {"väärä", F::Adjective, "wrong"},
};

// A word of the frame with the class code the rules record for it.
struct FrameWord {
    // A plain pointer, not a copy: the string behind it must live as long as the FrameWord.
    // Literals do; for the tested word a local string in Look_Up_In_Frame keeps the text alive.
    const char* text;
    // Two digits, because the codes of the words before are joined without a separator: "29" and
    // "03" become "2903". The code is read only for words in `before`; the tested word carries an
    // empty one.
    const char* code;
};

// The words before and after the tested word.
struct FrameWords {
    // The two lists are treated differently. Words in `before` go into the source slots and are
    // also recorded as already handled, with target text and class codes. Words in `after` go into
    // the source slots only, as text still to come.
    std::vector<FrameWord> before, after;
    // Kept as a character because it is used in two ways: minus '0' it is compared with the
    // engine's WordClass, and appended to ":" it forms the marker for searching the dictionary
    // line, so '3' serves as 3 and as ":3".
    char class_digit; // the class the frame asks for
};

// The frames of each source language, in the order of `Frame`.
const FrameWords& Words_Of(Frame f, bool english_source) {
    // With "big" in the adjective row the sentence reads "it is big today."; with "go" in the verb
    // row it reads "they go.". The table is static, so the reference handed out stays valid after
    // the call.
    static const FrameWords english[] = {
        {{{"the", "61"}}, {}, '1'},
        {{{"it", "29"}, {"is", "03"}}, {{"today", "08"}}, '5'},
        {{{"they", "29"}}, {}, '3'},
    };
    // The same three frames in Finnish: "se talo.", "se on iso nyt." and "he mennä.". The verb
    // stands in its dictionary form, since the tables list infinitives. The class digits must
    // agree with the English rows, as the caller treats both languages alike.
    static const FrameWords finnish[] = {
        {{{"se", "29"}}, {}, '1'},
        {{{"se", "29"}, {"on", "03"}}, {{"nyt", "08"}}, '5'},
        {{{"he", "29"}}, {}, '3'},
    };
    // The enum value is the array index, so Noun, Adjective and Verb must keep the order of the
    // rows. A new Frame value needs a row at the same position in both arrays, or the index runs
    // past their end.
    return (english_source ? english : finnish)[static_cast<int>(f)];
}

// Splits the expected text at the slashes and converts each part, so that it can be compared with
// what the engine returns. "bussi/linja-auto" gives two strings and "talo" gives one. An empty
// text gives an empty list, which no translation can match.
std::vector<std::string> Alternatives(const char* expected) {
    std::vector<std::string> out;
    std::stringstream s(expected);
    // The conversion result is dereferenced directly, so the tables may hold only characters that
    // Windows-1252 has. The Finnish letters ä and ö are among them.
    for (std::string t; std::getline(s, t, '/');)
        out.push_back(*tools::Utf8To1252(t));
    return out;
}

// What the look-up of a word in its frame gave.
struct Found {
    // In Windows-1252, as the engine stores it. When there is nothing to give, it holds a note in
    // parentheses instead, which equals no expected translation and so counts the row as a miss
    // while still showing the cause in the printed list.
    std::string translation;  // the first translation of the frame's class
    // Does not make the row fail. It only puts the row on the second printed list, so a row can be
    // right and still be listed there. It stays false when the word was not found at all.
    bool other_class = false; // the look-up's own choice settled on another class
};

// An engine over the generated data folder with both dictionaries loaded.
struct GeneratedDataEngine {
    // The order of the members matters. They are built from top to bottom: the runtime needs the
    // folder's path, and the engine needs the forms and the runtime. They are destroyed in
    // reverse, so the engine is gone before the things it was given.
    testing::TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    Engine e{forms, rt};
    // The body runs once all the members are built, so the engine is complete when the
    // dictionaries are loaded into it.
    GeneratedDataEngine() { Load_Bilingual_Dictionaries(e); }
};

// Carries the look-up and the scoring shared by the two table tests. A look-up sets up the engine
// as if a translation had reached the tested word, calls the look-up for that one word and reads
// the result. The sentence test uses the fixture only for its name and runs on an engine of its
// own.
class EverydayWords : public ::testing::Test {
  protected:
    // One engine for all the look-ups: loading the dictionaries is the slow part.
    static Engine& Shared() {
        // Built at the first call and kept until the program ends, so both table tests work on the
        // same engine and whichever runs first pays for the loading. State therefore survives from
        // one look-up to the next, and Look_Up_In_Frame has to set up afresh what it depends on.
        static GeneratedDataEngine engine;
        return engine.e;
    }

    // Puts the frame's words, with their codes, before the word and looks the word up. Where
    // the context class choice settles on another class than the frame asks for, the word's
    // first translation of the frame's class on the same dictionary line is taken instead: the
    // class choice is not what this measures.
    static Found Look_Up_In_Frame(const char* word_utf8, Frame frame, bool english_source) {
        Engine& e = Shared();
        // Set on every look-up, because the shared engine may still be in the other direction from
        // the test that ran before.
        e.ModeString = english_source ? "Ombrix_ES" : "Ombrix_SE";
        Open_Target_Word_File(e);
        // The code below counts on from the current TargetIndex and appends to ClassCodes. It
        // relies on these resets for a clean start; otherwise the frame words of the previous row
        // would still stand before this one.
        Reset_Run_State(e);
        Reset_Sentence_State(e);
        const FrameWords& words = Words_Of(frame, english_source);
        // A copy, because the tested word is added to it and the frame table is shared by all
        // rows.
        std::vector<FrameWord> sentence = words.before;
        // Must stay a named variable: the entry pushed next keeps only its c_str() pointer, which
        // the loop below reads. It must not be changed before then either, so the lower-casing for
        // the key further down makes a new string.
        const std::string word = *tools::Utf8To1252(word_utf8);
        sentence.push_back({word.c_str(), ""});
        sentence.insert(sentence.end(), words.after.begin(), words.after.end());
        int slot = 1;
        // Words go to the odd slots and what follows them to the even ones. For "it is big today."
        // the words take 1, 3, 5 and 7, spaces take 2, 4 and 6, and slot 8 gets the full stop,
        // since no word follows "today".
        for (size_t k = 0; k < sentence.size(); ++k, slot += 2) {
            e.SourceWords.set(slot, sentence[k].text);
            e.SourceWords.set(slot + 1, k + 1 < sentence.size() ? " " : ".");
        }
        // The loop leaves slot one past the last separator. With four words it ends at 9, so the
        // last used slot is 8.
        e.SourceLast = slot - 1;
        // Records the words before as done, in the same pattern of word and space as the source.
        // The target gets the source words themselves, not translations. For "it is" this adds
        // four target entries and the codes "2903".
        for (const auto& w : words.before) {
            e.TargetWords.set(++e.TargetIndex, w.text);
            e.TargetWords.set(++e.TargetIndex, " ");
            e.ClassCodes += w.code;
        }
        // The slot of the tested word in SourceWords. Source and target both use two slots a word,
        // so the target count gives the position: after "the" and a space TargetIndex is 2 and the
        // word is in slot 3; after "it is " it is 4 and the word is in slot 5. This holds only if
        // TargetIndex started from 0.
        e.SourceIndex = e.TargetIndex + 1;
        // Comes after the frame is in place and before the key is set, so that whatever it clears
        // cannot touch the key.
        Reset_Word_State(e);
        e.LookupKey = LCase(word);
        // Look_Up_Word takes these two as arguments, but their values are not read afterwards: the
        // result is taken from the engine's own fields.
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        if (e.WordFound == 0) return {"(not found)"};
        // Read through the TargetIndex as it stands after the look-up, not the value from the
        // frame loop above.
        Found f{e.TargetWords.get(e.TargetIndex)};
        // The noun frame accepts class 2 as well as class 1. The adjective and verb frames accept
        // only their own class, 5 or 3.
        const bool nominal = words.class_digit == '1';
        if (e.WordClass == words.class_digit - '0' || (nominal && e.WordClass == 2)) return f;
        f.other_class = true;
        // From here on the look-up's own choice is set aside. The text after the first semicolon
        // of the dictionary line is searched for the marker of the wanted class, ":3" for a verb
        // frame, and the first entry is read from that same list.
        std::string list = Mid(e.DictionaryLine, InStr(e.DictionaryLine, ";") + 1);
        Walk_Entries(list, std::string(":") + words.class_digit);
        // On failure the note replaces the translation stored above. Without it, the word from the
        // other class would remain and could be counted as a hit.
        if (!Read_First_Entry_Line(e, list, f.translation)) f.translation = "(no such class)";
        return f;
    }

    // Looks every row up and expects the everyday translation first for 95% of them; prints the
    // share, the misses, and the rows where the class choice went elsewhere.
    template <size_t N> static void Expect_Everyday_First(const Everyday (&rows)[N], bool english_source) {
        // Keeps the table large enough for a percentage to mean something. With 150 rows the limit
        // of 95% allows seven misses (143 of 150 is 95.3%) and the eighth fails the test (142 is
        // 94.7%). N comes from the array itself, so adding rows needs no other change.
        static_assert(N >= 150);
        int good = 0;
        std::string misses, notes;
        for (const Everyday& r : rows) {
            const Found got = Look_Up_In_Frame(r.word, r.frame, english_source);
            bool ok = false;
            // One equal alternative is enough, but it must be the whole translation: "linja-auto"
            // matches "bussi/linja-auto", while a longer phrase containing it does not. Both sides
            // are in Windows-1252 here.
            for (const auto& want : Alternatives(r.expected))
                ok = ok || got.translation == want;
            good += ok;
            // Built for every row because either list below may need it, or both. The translation
            // is turned back into UTF-8 so that the line is in one encoding with the table's
            // strings.
            const std::string line = std::string("  ") + r.word + ": " +
                                     tools::Cp1252ToUtf8(got.translation) + " (want " + r.expected + ")\n";
            if (!ok) misses += line;
            if (got.other_class) notes += line;
        }
        // The cast makes this a division of real numbers. In whole numbers anything short of a
        // full score would give 0.
        const double share = static_cast<double>(good) / N;
        // Printed before the check and whatever its outcome, so that a falling share or a new miss
        // can be seen while the test still passes.
        std::cout << "everyday " << (english_source ? "English" : "Finnish") << " words: " << share * 100
                  << "% of " << N << "; misses:\n"
                  << misses << "read from the frame's class where the class choice went elsewhere:\n"
                  << notes;
        // The only expectation for the whole table: a single miss does not fail the test, and the
        // printed list has to be read to see which rows missed.
        EXPECT_GE(share, 0.95);
    }
};

TEST_F(EverydayWords, EnglishWordsGiveTheirEverydayFinnishFirst) {
    Expect_Everyday_First(kEnglish, true);
}

TEST_F(EverydayWords, FinnishWordsGiveTheirEverydayEnglishFirst) {
    Expect_Everyday_First(kFinnish, false);
}

// The sentences that showed rare senses, descriptions and names translated as words, through a
// whole run on the generated data.
TEST_F(EverydayWords, SentencesThatShowedRareSensesAndNames) {
    // One full translation with a piece of text that must be in the result and one that must not.
    // Both are searched as parts of the sentence with case counted, so an inflected form that
    // contains the text is found too.
    struct Row {
        const char* mode;
        const char* text;
        const char* holds;     // UTF-8
        const char* not_holds; // UTF-8, or ""
    };
    // The rows mix both directions. Capitals matter here: "Sää" is expected at the start of its
    // sentence, where a lower-case "sää" would not match. For "Anna" the second text catches the
    // name being replaced by another name.
    const Row rows[] = {
        {"Ombrix_ES", "The weather is nice.", "S\u00e4\u00e4", "Yl\u00e4hanka"},
        // the numeral's noun is in the partitive singular (minuuttia), not the meeting's record
        {"Ombrix_ES", "ten minutes", "minuuttia", "p\u00f6yt\u00e4kirja"},
        {"Ombrix_ES", "Anna is here.", "Anna", "Hanna"},
        {"Ombrix_SE", "Hei Matti!", "Matti", "checkmate"},
    };
    // A separate engine, since whole runs through Translate_Text would otherwise mix their state
    // with the prepared look-ups on the shared one. The four rows share it, so the dictionaries
    // are loaded once more, not four times.
    GeneratedDataEngine run;
    Engine& e = run.e;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Needed for each row, as the last one translates in the other direction on the same
        // engine.
        e.ModeString = r.mode;
        e.SourceText = r.text;
        Translate_Text(e);
        // Entry 0 is the first translated sentence, which is enough because each row's text is a
        // single sentence. It is converted to UTF-8 to match the row's strings and to be readable
        // in a failure message.
        const std::string sentence = tools::Cp1252ToUtf8(e.TranslatedSentences.get(0));
        // Both checks are EXPECT and not ASSERT, so a row that fails one still reports the other
        // and the remaining rows still run. The whole sentence is printed on failure.
        EXPECT_NE(sentence.find(r.holds), std::string::npos) << sentence;
        EXPECT_EQ(sentence.find(r.not_holds), std::string::npos) << sentence;
    }
}

} // namespace
} // namespace ombrix

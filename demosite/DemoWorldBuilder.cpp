/*
 * Fills a DemoWorld with generated pinners, boards and pins. One seeded random source makes the
 * choices in a single sequence, so the number and order of the draws decide the whole world: a
 * draw added, removed or moved changes what follows it for the same seed. build() makes the
 * pinners first, because boards and pins then pick an owner among them and copy its id and name.
 * Some fields are left empty at random, a few counts are huge, and many texts carry HTML entities,
 * line breaks and several scripts, so that readers of the site meet such data.
 */
#include "DemoWorldBuilder.h"

#include "DemoPicture.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Three subjects per category, in the order of DemoWorld::categoryItems() from index 1.
constexpr std::array<std::array<QStringView, 3>, 33> Subjects = {{
    {u"puppy", u"kitten", u"horse"},
    {u"villa", u"bridge", u"staircase"},
    {u"watercolor", u"sketch", u"mural"},
    {u"roadster", u"motorbike", u"vintage car"},
    {u"red carpet look", u"movie star", u"singer"},
    {u"logo", u"typography", u"poster layout"},
    {u"paper flower", u"knitting pattern", u"mason jar"},
    {u"worksheet", u"science project", u"reading nook"},
    {u"vinyl record", u"film still", u"book cover"},
    {u"chocolate cake", u"pasta recipe", u"smoothie"},
    {u"herb garden", u"rose bed", u"raised bed"},
    {u"robot", u"comic panel", u"retro console"},
    {u"braid", u"nail art", u"makeup palette"},
    {u"yoga pose", u"running plan", u"green salad"},
    {u"old map", u"castle", u"ancient coin"},
    {u"christmas table", u"birthday party", u"halloween costume"},
    {u"living room", u"reading lamp", u"kitchen shelf"},
    {u"cartoon", u"funny sign", u"silly cat"},
    {u"travel poster", u"ink drawing", u"botanical print"},
    {u"nursery", u"lunch box", u"play tent"},
    {u"leather jacket", u"wool coat", u"brogues"},
    {u"mountain trail", u"camp site", u"canoe"},
    {u"sunset", u"portrait", u"street scene"},
    {u"desk lamp", u"backpack", u"coffee grinder"},
    {u"quote", u"motto", u"poem"},
    {u"waterfall", u"nebula", u"butterfly"},
    {u"football", u"ski slope", u"surfboard"},
    {u"rose tattoo", u"anchor tattoo", u"sleeve design"},
    {u"smartphone", u"circuit board", u"keyboard"},
    {u"beach hut", u"old town", u"island"},
    {u"wedding dress", u"bouquet", u"wedding cake"},
    {u"summer dress", u"handbag", u"silk scarf"},
    {u"curiosity", u"odd find", u"flea market treasure"},
}};

// First word of every description. As with the other tables here, adding or reordering entries
// changes the texts that a seed yields.
constexpr std::array<QStringView, 12> Openers = {u"Lovely", u"Simple",  u"Gorgeous", u"My favourite",
                                                 u"Easy",   u"Amazing", u"Cosy",     u"Bold",
                                                 u"Tiny",   u"Dreamy",  u"Classic",  u"Colourful"};

// Phrases in several scripts; the apostrophes are written as the site writes them.
constexpr std::array<QStringView, 16> Phrases = {u"for the weekend",
                                                 u"to try this spring",
                                                 u"Grandma&#39;s way",
                                                 u"Schön für den Frühling",
                                                 u"idée pour l&#39;été",
                                                 u"¡Qué bonito, me encanta!",
                                                 u"Очень красиво",
                                                 u"Πολύ όμορφο",
                                                 u"週末に作りたい",
                                                 u"非常漂亮的设计",
                                                 u"جميل جدا",
                                                 u"बहुत सुंदर",
                                                 u"정말 예뻐요",
                                                 u"what a &#34;find&#34;",
                                                 u"saved for later",
                                                 u"straight from Zoë&#39;s notebook"};

// Strings rather than single characters: each entry takes two or more UTF-16 units, a surrogate
// pair or a symbol with its variation selector.
constexpr std::array<QStringView, 12> Emoji = {u"😍", u"🌸",       u"🍰", u"✨", u"❤️", u"🚗",
                                               u"📷", u"🏔️", u"👗", u"🎄", u"🐶",      u"🌍"};

// Chosen by pinner id and not by a draw, see personName().
constexpr std::array<QStringView, 24> FirstNames = {u"Anna",  u"Ben",  u"Chloé",  u"David", u"Emma", u"Farid",
                                                    u"Grace", u"Hiro", u"Ines",   u"Jonas", u"Kate", u"Liam",
                                                    u"Maria", u"Noah", u"Olga",   u"Pablo", u"Qiu",  u"Rosa",
                                                    u"Sven",  u"Tara", u"Ulrike", u"Vera",  u"Will", u"Zoë"};

// The apostrophes are plain characters here, unlike the entities in Phrases, Places and BioLines;
// asciiSlug() drops them from the link.
constexpr std::array<QStringView, 20> LastNames = {u"Müller", u"O'Brien",  u"Smith",  u"Dubois",    u"García",
                                                   u"Rossi",  u"Kowalski", u"Novak",  u"D'Angelo",  u"Nguyen",
                                                   u"Jensen", u"Silva",    u"Tanaka", u"Petrova",   u"Haddad",
                                                   u"Berg",   u"Moreau",   u"Okafor", u"Lindqvist", u"Costa"};

// Whole names in scripts other than Latin, used now and then instead of a composed one.
constexpr std::array<QStringView, 8> ScriptNames = {
    u"山田 花子", u"Анна Петрова", u"Σοφία Παππά", u"김민준", u"李娜", u"Ольга", u"佐藤 健", u"Δημήτρης"};

// Some entries hold a "|" or quotes written as entities, so a reader can't take "|" as a sure
// separator between fields.
constexpr std::array<QStringView, 16> Places = {u"Berlin, Germany",
                                                u"Paris, France",
                                                u"Austin, Texas",
                                                u"東京, 日本",
                                                u"Москва, Россия",
                                                u"São Paulo | Brasil",
                                                u"Dublin, Ireland",
                                                u"Αθήνα",
                                                u"Seoul, Korea",
                                                u"Cape Town",
                                                u"&#34;The Big Apple&#34;",
                                                u"Kraków, Poland",
                                                u"Lyon | Grenoble",
                                                u"Zoë&#39;s Garden, Bath",
                                                u"Reykjavík",
                                                u"Mumbai, India"};

// Already escaped for HTML, like Phrases: "&lt;3" is meant to reach the reader as "<3". Escaping
// these texts once more would show the entities themselves.
constexpr std::array<QStringView, 10> BioLines = {
    u"Collector of pretty things",         u"Coffee first &lt;3",
    u"Designer | Mum | Dreamer",           u"Ich sammle Ideen für unser Haus",
    u"J&#39;adore les couleurs",           u"Вдохновение каждый день",
    u"毎日かわいいものを探しています",     u"&#34;Make it simple&#34;",
    u"Pinning from the mountains 🏔️", u"Always hungry 🍰"};

// The top-level domain "example" is reserved, so these hosts belong to no real site.
constexpr std::array<QStringView, 10> Domains = {u"www.brightkitchen.example", u"blog.paperandglue.example",
                                                 u"www.wanderfar.example",     u"www.homeandhearth.example",
                                                 u"studio-lumen.example",      u"www.greenthumb.example",
                                                 u"www.stylefile.example",     u"www.geekshelf.example",
                                                 u"www.tinytravels.example",   u"www.quietcorner.example"};

// Gives arrays of different lengths one common type for the random pick. The span only refers to
// the array, which is fine for the constants above but would dangle for a temporary.
template <std::size_t N> std::span<const QStringView> all(const std::array<QStringView, N> &items)
{
    return std::span<const QStringView>(items);
}

// The name part of a pinner's link: ASCII letters and digits in lower case, then the id. "Ben
// O'Brien" with id 25 gives "benobrien25", while "Zoë" loses its last letter.
QString asciiSlug(const QString &name, qint64 id)
{
    QString slug;
    for (const QChar c : name) {
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            slug.append(c.toLower());
    }
    // A missing name, or one in Cyrillic, Greek or an East Asian script, leaves nothing or too
    // little to read, so id 7 then becomes "pinner7".
    if (slug.size() < 3)
        slug = u"pinner"_s;
    return slug + QString::number(id);
}

// Turns a board name into a path segment. A run of other characters becomes a single "-", since
// another is added only when the slug doesn't end in one: "Mom's Puppy" gives "mom-s-puppy". A
// name that ends in an emoji keeps a "-" at its end.
QString pathSlug(const QString &text)
{
    QString slug;
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && c.isLetterOrNumber())
            slug.append(c.toLower());
        else if (!slug.endsWith(u'-'))
            slug.append(u'-');
    }
    return slug;
}

} // namespace

// The world is filled in place by build(); the seed starts the one generator behind all draws.
DemoWorldBuilder::DemoWorldBuilder(DemoWorld &world, quint64 seed) : m_world(world), m_random(seed) {}

// Expects an empty world, as it only appends. The pinners must be complete before the first board
// or pin, because randomPinner() picks from the whole list. Ids run from 1 without gaps, so the
// item with a given id sits at index id - 1.
void DemoWorldBuilder::build()
{
    m_world.m_pinners.reserve(PinnerCount);
    for (qint64 id = 1; id <= PinnerCount; ++id)
        m_world.m_pinners.push_back(makePinner(id));
    m_world.m_boards.reserve(BoardCount);
    for (qint64 id = 1; id <= BoardCount; ++id)
        m_world.m_boards.push_back(makeBoard(id));
    m_world.m_pins.reserve(PinCount);
    for (qint64 id = 1; id <= PinCount; ++id)
        m_world.m_pins.push_back(makePin(id));
}

// Each field is drawn in a statement of its own, which fixes the order of the draws. Where a field
// is left empty, the draws for its text don't happen either.
DemoPinner DemoWorldBuilder::makePinner(qint64 id)
{
    DemoPinner pinner;
    pinner.id = id;
    pinner.user = m_random.chance(2) ? QString() : personName(id);
    pinner.location = m_random.chance(20) ? QString() : location();
    pinner.biography = m_random.chance(20) ? QString() : biography();
    // About one pinner in 160 gets a count from 2147483648 up, one more than a signed 32-bit
    // integer holds, so code that reads counts into an int shows itself.
    pinner.followers =
        m_random.below(160) == 0 ? m_random.between(2147483648LL, 9999999999LL) : m_random.spreadCount(8);
    pinner.following = m_random.spreadCount(4);
    pinner.boards = m_random.spreadCount(3);
    pinner.likes = m_random.spreadCount(6);
    pinner.pins = m_random.spreadCount(6);
    // Must follow the choice of the name; a pinner without one still gets a link, through the
    // fallback in asciiSlug().
    const QString slug = asciiSlug(pinner.user, id);
    pinner.link = u"https://www.pinterest.com/"_s + slug + u'/';
    pinner.imagePath = DemoPicture::path(u"pinner"_s, id);
    pinner.detailPath = u"/pinner/%1/"_s.arg(id);
    return pinner;
}

// Name and description come from the drawn category even when the category field itself is left
// empty, so the texts still fit together.
DemoBoard DemoWorldBuilder::makeBoard(qint64 id)
{
    DemoBoard board;
    board.id = id;
    const int categoryIndex = randomCategory();
    // The reference stays valid while boards are added, because they go into a different vector.
    const DemoPinner &owner = randomPinner();
    board.category = m_random.chance(3) ? QString() : DemoWorld::categoryItems().at(categoryIndex);
    board.pinnerId = owner.id;
    // The name can be missing although the board has an owner; pinnerId is set in either case and
    // is the field to join on.
    board.user = m_random.chance(3) ? QString() : owner.user;
    board.name = boardName(categoryIndex);
    board.description = m_random.chance(10) ? QString() : description(categoryIndex);
    board.followers =
        m_random.below(240) == 0 ? m_random.between(2147483648LL, 4999999999LL) : m_random.spreadCount(8);
    board.pins = m_random.spreadCount(4);
    // Builds on the owner's link, which already ends in "/", so that the board's address lies
    // below its pinner's.
    board.link = owner.link + pathSlug(board.name) + u'/';
    board.imagePath = DemoPicture::path(u"board"_s, id);
    board.detailPath = u"/board/%1/"_s.arg(id);
    return board;
}

// Works like makeBoard(): owner and category are drawn first, and the rest follows from them or
// from further draws.
DemoPin DemoWorldBuilder::makePin(qint64 id)
{
    DemoPin pin;
    pin.id = id;
    const int categoryIndex = randomCategory();
    const DemoPinner &pinner = randomPinner();
    pin.category = m_random.chance(2) ? QString() : DemoWorld::categoryItems().at(categoryIndex);
    pin.pinnerId = pinner.id;
    pin.user = m_random.chance(2) ? QString() : pinner.user;
    pin.description = description(categoryIndex);
    // A rare count beyond 32 bits: every one of them ranks first, and a list topped by
    // billions looks like no real ranking.
    pin.repins =
        m_random.below(1600) == 0 ? m_random.between(2147483648LL, 9999999999LL) : m_random.spreadCount(8);
    pin.likes = m_random.spreadCount(6);
    pin.comments = m_random.spreadCount(4);
    // Some pins have the relative link "../#" in place of a full address, so a reader must not
    // expect a scheme and host in each.
    pin.sourceLink = m_random.chance(8) ? u"../#"_s : sourceLink();
    // Long ids that need 64 bits: id 1 gives 280000000000007919, id 2 gives 280000000000015838.
    // The fixed step keeps them distinct.
    pin.pinLink = u"https://www.pinterest.com/pin/%1/"_s.arg(280000000000000000LL + id * 7919);
    pin.imagePath = DemoPicture::path(u"pin"_s, id);
    pin.detailPath = u"/pin/%1/"_s.arg(id);
    // Bands that match the periods of the rankings. Bands 0 and 1, a fifth of the pins, are 0 to 6
    // days old and fall within the last 7 days; 2 and 3 are 7 to 29 days old and count only for
    // the last 30; the others are older. Without the bands, an even spread over 1500 days would
    // leave the short periods almost empty.
    const int band = int(m_random.below(10));
    const qint64 ageDays = band < 2   ? m_random.below(7)
                           : band < 4 ? m_random.between(7, 29)
                                      : m_random.between(30, 1500);
    // Ages are never negative, so no pin lies after today().
    pin.date = DemoWorld::today().addDays(-ageDays);
    return pin;
}

// The first name is the id modulo 24: id 1 and id 25 are both "Ben", id 24 is "Anna". Any 24 ids
// in a row therefore get different first names, unless a script name is chosen.
QString DemoWorldBuilder::personName(qint64 id)
{
    if (m_random.chance(12))
        return m_random.pick(all(ScriptNames)).toString();
    // The index keeps most names apart; a number now and then, as user names have.
    const QString first = FirstNames[size_t(id) % FirstNames.size()].toString();
    const QString last = m_random.pick(all(LastNames)).toString();
    // This form has no spaces: "BenSmith25" for id 25. Its link then holds the id twice, as
    // asciiSlug() adds it again.
    if (m_random.chance(25))
        return first + last + QString::number(id);
    return first + u' ' + last;
}

QString DemoWorldBuilder::location()
{
    return m_random.pick(all(Places)).toString();
}

// One to three lines, drawn independently, so a line can occur twice.
QString DemoWorldBuilder::biography()
{
    const int lines = int(m_random.between(1, 3));
    QStringList parts;
    for (int i = 0; i < lines; ++i)
        parts.append(m_random.pick(all(BioLines)).toString());
    // Both kinds of line end occur between biographies, but not mixed within one. The draw happens
    // even for a single line, where it has no visible effect.
    return parts.join(m_random.chance(50) ? u"\r\n"_s : u"\n"_s);
}

// Opener, subject and phrase, with optional extras, such as "Lovely puppy for the weekend | kitten
// &lt;3". categoryIndex must be 1 to 33: row 0 of Subjects belongs to index 1, and index 0, "All
// Categories", has no subjects.
QString DemoWorldBuilder::description(int categoryIndex)
{
    const auto &subjects = Subjects[size_t(categoryIndex - 1)];
    // One draw per statement: the order of operands in an expression is unspecified.
    QString text = m_random.pick(all(Openers)).toString();
    text += u' ' + subjects[size_t(m_random.below(3))];
    text += u' ' + decoratedPhrase();
    // Drawn afresh, so the second subject may repeat the first.
    if (m_random.chance(15))
        text += u" | "_s + subjects[size_t(m_random.below(3))].toString();
    if (m_random.chance(10))
        text += u" &lt;3"_s;
    // A second phrase on a new line makes some descriptions span two lines.
    if (m_random.chance(12))
        text += u"\n"_s + decoratedPhrase();
    return text;
}

// The domain is drawn in its own statement before the number, which keeps the order of the draws
// fixed. Post numbers run from 1000 to 90999.
QString DemoWorldBuilder::sourceLink()
{
    const QStringView domain = m_random.pick(all(Domains));
    return u"https://"_s + domain + u"/post/"_s + QString::number(1000 + m_random.below(90000)) + u'/';
}

QString DemoWorldBuilder::decoratedPhrase()
{
    QString phrase = m_random.pick(all(Phrases)).toString();
    if (m_random.chance(40))
        phrase += u' ' + m_random.pick(all(Emoji));
    return phrase;
}

// Takes the same categoryIndex, 1 to 33, as description().
QString DemoWorldBuilder::boardName(int categoryIndex)
{
    const auto &subjects = Subjects[size_t(categoryIndex - 1)];
    QString subject = subjects[size_t(m_random.below(3))].toString();
    // Needs a subject that isn't empty, which every entry of Subjects satisfies.
    subject[0] = subject[0].toUpper();
    // The four forms are equally likely. Only the last one makes a further draw, for its emoji.
    switch (m_random.below(4)) {
    case 0:
        return subject + u" ideas"_s;
    case 1:
        return u"Mom's "_s + subject;
    case 2:
        return u"My "_s + subject + u" collection"_s;
    default:
        return subject + u' ' + m_random.pick(all(Emoji));
    }
}

// Never 0, which is "All Categories" and no category of its own. The upper end must stay equal to
// the number of rows in Subjects.
int DemoWorldBuilder::randomCategory()
{
    return int(m_random.between(1, 33));
}

// Needs at least one pinner. The reference points into the world's vector and would dangle if
// pinners were added while it is in use.
const DemoPinner &DemoWorldBuilder::randomPinner()
{
    return m_world.m_pinners[size_t(m_random.below(qint64(m_world.m_pinners.size())))];
}

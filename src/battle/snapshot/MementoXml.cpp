/*
 * Turns a container of records into XML text and back. Write and Read share one Transfer, which
 * names the fields once and hands them to an archive; the archive decides whether a field is
 * stored or filled. Each archive wraps one element, and a nested record gets a new archive on its
 * own element, so the recursion follows the record tree. The registry supplies the type name on
 * writing and the new object on reading. Archives point into the pugixml document, so they must
 * not outlive the call that owns it.
 */
#include "battle/snapshot/MementoXml.h"

#include "battle/snapshot/MementoArchive.h"
#include "battle/snapshot/MementoRegistry.h"
#include "battle/snapshot/SnapshotError.h"

#include <pugixml.hpp>

#include <charconv>
#include <map>
#include <set>
#include <sstream>

namespace {

constexpr const char* XsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* XsdNamespace = "http://www.w3.org/2001/XMLSchema";
constexpr const char* RootName = "MementoContainer";
constexpr const char* ListItemName = "IMemento";

class XmlWriteArchive : public MementoArchive {
public:
    explicit XmlWriteArchive(pugi::xml_node node_) : node(node_) {}

    bool IsReading() const override { return false; }
    // Writing reports every property as present, so a Transfer that asks Has first still stores
    // it.
    bool Has(const char*) const override { return true; }
    void Value(const char* name, std::int32_t& value) override { Text(name, std::to_string(value)); }
    void Value(const char* name, std::uint32_t& value) override { Text(name, std::to_string(value)); }
    void Value(const char* name, std::int64_t& value) override { Text(name, std::to_string(value)); }
    void Value(const char* name, std::uint64_t& value) override { Text(name, std::to_string(value)); }
    void Value(const char* name, bool& value) override { Text(name, value ? "true" : "false"); }
    void Value(const char* name, std::string& value) override { Text(name, value); }
    void Value(const char* name, DFloatMedium& value) override
    {
        // The number goes one level down: a field speed with raw value 5 becomes a speed element
        // holding a rawValue element with the text 5, the shape the reader insists on.
        XmlWriteArchive(node.append_child(name)).Value("rawValue", value.rawValue);
    }
    void Value(const char* name, DVector2Medium& value) override
    {
        XmlWriteArchive vector(node.append_child(name));
        vector.Value("x", value.x);
        vector.Value("y", value.y);
    }
    void Value(const char* name, std::vector<std::int32_t>& values) override
    {
        XmlWriteArchive list(node.append_child(name));
        // Items reuse the scalar overload, so 3 and 7 become two int children; an empty vector
        // still leaves an empty element.
        for (std::int32_t& value : values)
            list.Value("int", value);
    }
    void Value(const char* name, std::vector<std::uint64_t>& values) override
    {
        XmlWriteArchive list(node.append_child(name));
        for (std::uint64_t& value : values)
            list.Value("unsignedLong", value);
    }
    void Record(const char* name, std::unique_ptr<IMemento>& record) override
    {
        // A null record leaves no element at all, which the reader turns back into null.
        if (record != nullptr)
            WriteRecord(node.append_child(name), *record);
    }
    void Records(const char* name, std::vector<std::unique_ptr<IMemento>>& records) override
    {
        pugi::xml_node list = node.append_child(name);
        for (auto& record : records) {
            // Items carry no index, so skipping a null would shorten the list without notice; the
            // whole write fails instead.
            if (record == nullptr)
                throw SnapshotError(std::string("a none record in the list '") + name + "'");
            WriteRecord(list.append_child(ListItemName), *record);
        }
    }

private:
    void Text(const char* name, const std::string& text) { node.append_child(name).text().set(text.c_str()); }

    static void WriteRecord(pugi::xml_node element, IMemento& record)
    {
        element.append_attribute("xsi:type").set_value(MementoRegistry::Instance().NameOf(record).c_str());
        XmlWriteArchive archive(element);
        record.Transfer(archive);
    }

    pugi::xml_node node;
};

// The xsi:type of an element, whatever prefix the document bound to the
// schema-instance namespace; none when the element has none. A scope of a
// few attributes is searched for a prefix's declaration directly; a larger
// one has its declarations gathered once per document, so that many
// attributes on a record or its ancestors do not make the search quadratic.
class XsiTypes {
public:
    const char* Of(pugi::xml_node element)
    {
        std::set<std::string_view> unbound; // prefixes looked up in vain
        for (pugi::xml_attribute attribute : element.attributes()) {
            std::string_view name = attribute.name();
            std::size_t colon = name.find(':');
            // For i:type the colon is at 1, the rest is type and the prefix is i. A plain type
            // attribute has no prefix, so it is in no namespace and is passed over.
            if (colon == std::string_view::npos || name.substr(colon + 1) != "type")
                continue;
            std::string_view prefix = name.substr(0, colon);
            if (unbound.count(prefix) != 0)
                continue;
            // The climb goes outwards from the element, so the nearest declaration wins. An inner
            // scope that binds the prefix to another namespace hides an outer schema-instance
            // binding, which is why Other ends the climb.
            for (pugi::xml_node scope = element; scope; scope = scope.parent()) {
                Binding binding = Declared(scope, prefix);
                if (binding == Binding::Xsi)
                    return attribute.value();
                if (binding == Binding::Other)
                    break;
            }
            unbound.insert(prefix);
        }
        return nullptr;
    }

private:
    enum class Binding { None, Xsi, Other };
    static constexpr int FewAttributes = 8;
    static constexpr std::string_view Declaration = "xmlns:";

    // The first declaration of the prefix on the scope, if any.
    Binding Declared(pugi::xml_node scope, std::string_view prefix)
    {
        int seen = 0;
        for (pugi::xml_attribute attribute = scope.first_attribute(); attribute;
             attribute = attribute.next_attribute()) {
            // A prefix declared among the first eight attributes is answered directly; reaching a
            // ninth switches to the gathered map of that scope.
            if (++seen > FewAttributes)
                return Gathered(scope, prefix);
            if (std::string_view name = attribute.name();
                name.substr(0, Declaration.size()) == Declaration && name.substr(Declaration.size()) == prefix)
                return BindingOf(attribute);
        }
        return Binding::None;
    }

    Binding Gathered(pugi::xml_node scope, std::string_view prefix)
    {
        // The key is the node's address and the stored prefixes are views into attribute names, so
        // the map is valid only while the document stays alive and unchanged.
        auto [it, added] = gathered.try_emplace(scope.internal_object());
        if (added)
            for (pugi::xml_attribute attribute : scope.attributes())
                if (std::string_view name = attribute.name(); name.substr(0, Declaration.size()) == Declaration)
                    it->second.try_emplace(name.substr(Declaration.size()), BindingOf(attribute));
        auto found = it->second.find(prefix);
        return found == it->second.end() ? Binding::None : found->second;
    }

    static Binding BindingOf(pugi::xml_attribute declaration)
    {
        return std::string_view(declaration.value()) == XsiNamespace ? Binding::Xsi : Binding::Other;
    }

    // The declarations of the scopes of many attributes: prefix -> binding.
    std::map<const void*, std::map<std::string_view, Binding, std::less<>>> gathered;
};

std::string_view Trimmed(std::string_view text)
{
    constexpr const char* Space = " \t\r\n";
    std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos)
        return {};
    // For a space, 42 and a newline, first is 1 and the last kept character is at 2, so 2 - 1 + 1
    // = 2 characters remain.
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

// Fills fields from the children of one element, found by name, so the order of differently named
// children does not matter. A missing number, flag or string leaves the field at its previous
// value, while a missing DFloatMedium or DVector2Medium throws. Strings are taken untrimmed,
// unlike numbers and flags.
class XmlReadArchive : public MementoArchive {
public:
    XmlReadArchive(pugi::xml_node node_, int depth_, XsiTypes& types_) : node(node_), depth(depth_), types(types_) {}

    bool IsReading() const override { return true; }
    bool Has(const char* name) const override { return static_cast<bool>(node.child(name)); }
    void Value(const char* name, std::int32_t& value) override { Number(name, value); }
    void Value(const char* name, std::uint32_t& value) override { Number(name, value); }
    void Value(const char* name, std::int64_t& value) override { Number(name, value); }
    void Value(const char* name, std::uint64_t& value) override { Number(name, value); }
    void Value(const char* name, bool& value) override
    {
        pugi::xml_node child = node.child(name);
        if (!child)
            return;
        std::string_view text = Trimmed(child.text().get());
        if (text == "true" || text == "1")
            value = true;
        else if (text == "false" || text == "0")
            value = false;
        else
            throw SnapshotError(std::string("'") + name + "' is not a flag: '" + std::string(text) + "'");
    }
    void Value(const char* name, std::string& value) override
    {
        pugi::xml_node child = node.child(name);
        if (child)
            value = child.text().get();
    }
    void Value(const char* name, DFloatMedium& value) override
    {
        pugi::xml_node child = node.child(name);
        if (!child || !child.child("rawValue"))
            throw SnapshotError(std::string("missing value holder '") + name + "'");
        // Depth is passed on unchanged because it counts nested records, not elements.
        XmlReadArchive(child, depth, types).Number("rawValue", value.rawValue);
    }
    void Value(const char* name, DVector2Medium& value) override
    {
        pugi::xml_node child = node.child(name);
        if (!child)
            throw SnapshotError(std::string("missing value holder '") + name + "'");
        XmlReadArchive vector(child, depth, types);
        vector.Value("x", value.x);
        vector.Value("y", value.y);
    }
    void Value(const char* name, std::vector<std::int32_t>& values) override
    {
        // Cleared first, so a missing element gives an empty vector instead of keeping old values;
        // pugixml yields no children for an absent node.
        values.clear();
        for (pugi::xml_node item : node.child(name).children("int")) {
            std::int32_t value = 0;
            Parse("int", item.text().get(), value);
            values.push_back(value);
        }
    }
    void Value(const char* name, std::vector<std::uint64_t>& values) override
    {
        values.clear();
        for (pugi::xml_node item : node.child(name).children()) {
            // Items of any element name are accepted here, unlike in the int list; only other
            // nodes, such as stray text, are skipped.
            if (item.type() != pugi::node_element)
                continue;
            std::uint64_t value = 0;
            Parse(item.name(), item.text().get(), value);
            values.push_back(value);
        }
    }
    void Record(const char* name, std::unique_ptr<IMemento>& record) override
    {
        pugi::xml_node child = node.child(name);
        record = child ? ReadRecord(child) : nullptr;
    }
    void Records(const char* name, std::vector<std::unique_ptr<IMemento>>& records) override
    {
        records.clear();
        for (pugi::xml_node item : node.child(name).children(ListItemName))
            records.push_back(ReadRecord(item));
    }

private:
    template <class T>
    void Number(const char* name, T& value)
    {
        pugi::xml_node child = node.child(name);
        if (child)
            Parse(name, child.text().get(), value);
    }

    template <class T>
    static void Parse(const char* name, std::string_view raw, T& value)
    {
        std::string_view text = Trimmed(raw);
        T parsed{};
        // from_chars stops at the first character that does not fit: 12x and 12.5 both stop after
        // 12, so end must also be the end of the text. A number too large for T, or -1 for an
        // unsigned T, sets error. The field is assigned only after these checks, so a failure
        // leaves it unchanged.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size())
            throw SnapshotError(std::string("'") + name + "' is not a number of its type: '" + std::string(text) + "'");
        value = parsed;
    }

    std::unique_ptr<IMemento> ReadRecord(pugi::xml_node element) const
    {
        // Top-level records are read at depth 0, so the 32nd nested record, at depth 31, is the
        // last one allowed and the 33rd throws. Checking before Create bounds the recursion
        // through Transfer.
        if (depth >= MementoXml::MaxDepth)
            throw SnapshotError("records nested too deep at '" + std::string(element.name()) + "'");
        const char* type = types.Of(element);
        if (type == nullptr)
            throw SnapshotError("record '" + std::string(element.name()) + "' has no xsi:type");
        // The type is looked up exactly as written, without trimming or removing a prefix from the
        // value.
        std::unique_ptr<IMemento> record = MementoRegistry::Instance().Create(type);
        XmlReadArchive archive(element, depth + 1, types);
        record->Transfer(archive);
        return record;
    }

    pugi::xml_node node;
    int depth;
    XsiTypes& types;
};

} // namespace

// Both directions run through this list, so a container field is named only here. The order sets
// the layout that Write produces, while reading goes by name. After a name is changed, Read finds
// nothing under it in older snapshots and leaves that record null, or the list empty, without an
// error.
void MementoXml::Transfer(MementoArchive& archive, MementoContainer& container)
{
    archive.Records("entityMementoList", container.entityMementoList);
    archive.Record("battleRandomMemento", container.battleRandomMemento);
    archive.Record("aiSpawnerMemento", container.aiSpawnerMemento);
    archive.Record("gameTimerMemento", container.gameTimerMemento);
    archive.Record("battleManagerMemento", container.battleManagerMemento);
    archive.Record("elemManagerMemento", container.elemManagerMemento);
}

// The container is not const because the archive interface takes each field by mutable reference
// for both directions.
std::string MementoXml::Write(MementoContainer& container)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node root = document.append_child(RootName);
    root.append_attribute("xmlns:xsi").set_value(XsiNamespace);
    root.append_attribute("xmlns:xsd").set_value(XsdNamespace);

    XmlWriteArchive archive(root);
    Transfer(archive, container);

    std::ostringstream out;
    document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

MementoContainer MementoXml::Read(std::string_view text)
{
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw SnapshotError(std::string("bad XML: ") + parsed.description() + " at offset " +
                            std::to_string(parsed.offset));
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != RootName)
        throw SnapshotError("the document element is '" + std::string(root.name()) + "', not " + RootName);

    // Filled as a local, so an error halfway never hands the caller a partly read container.
    MementoContainer container;
    container.Initialize();
    XsiTypes types;
    XmlReadArchive archive(root, 0, types);
    Transfer(archive, container);
    return container;
}

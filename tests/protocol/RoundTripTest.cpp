// Every message of every package, with every field set, survives an encode
// and decode unchanged. The messages and their fields are enumerated from the
// generated descriptors, so a message added to a .proto file is covered
// without touching this test.
#include "PbCommon/PbCommon.pb.h"
#include "PbLogin/PbLogin.pb.h"
#include "dbproto/dbproto.pb.h"
#include "gateproto/gateproto.pb.h"
#include "matchproto/matchproto.pb.h"
#include "onlineproto/onlineproto.pb.h"
#include "pvpsvrproto/pvpsvrproto.pb.h"
#include "quorveldb/quorveldb.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using google::protobuf::Reflection;

// These names must match the paths the descriptors were generated with. A new message in a listed
// file is picked up by itself, but a new file has to be added here.
const std::vector<std::string> kPackageFiles = {
    "PbCommon/PbCommon.proto",       "PbLogin/PbLogin.proto",       "dbproto/dbproto.proto",
    "gateproto/gateproto.proto",     "matchproto/matchproto.proto", "onlineproto/onlineproto.proto",
    "pvpsvrproto/pvpsvrproto.proto", "quorveldb/quorveldb.proto",
};

// A value per field that differs from every default: seeded by the field
// number so that two fields of one message never share a value by accident.
void SetScalar(Message& msg, const FieldDescriptor* f, int salt)
{
    const Reflection* r = msg.GetReflection();
    // Salt is the index of the copy, 0 or 1, so the values of neighbouring fields cannot meet:
    // field 1 gives 7 and 8, field 2 gives 14 and 15.
    const int n = f->number() * 7 + salt;
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: rep ? r->AddInt32(&msg, f, -n) : r->SetInt32(&msg, f, -n); break;
    case FieldDescriptor::CPPTYPE_INT64:
        // The shift pushes the value beyond 32 bits, so a cut to 32 bits would show. Field 3 gives
        // -(21 << 33) = -180388626432.
        rep ? r->AddInt64(&msg, f, -(int64_t(n) << 33)) : r->SetInt64(&msg, f, -(int64_t(n) << 33));
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        // Setting the top bit exposes any handling of the value as signed.
        rep ? r->AddUInt32(&msg, f, 0x80000000u + n) : r->SetUInt32(&msg, f, 0x80000000u + n);
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        rep ? r->AddUInt64(&msg, f, (uint64_t(1) << 63) + n) : r->SetUInt64(&msg, f, (uint64_t(1) << 63) + n);
        break;
    // A quarter, like the eighth used for doubles, is exact in binary, so equality can be tested
    // without a tolerance.
    case FieldDescriptor::CPPTYPE_FLOAT: rep ? r->AddFloat(&msg, f, n + 0.25f) : r->SetFloat(&msg, f, n + 0.25f); break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        rep ? r->AddDouble(&msg, f, n + 0.125) : r->SetDouble(&msg, f, n + 0.125);
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        // A single bool takes the opposite of its default; a repeated one has no such default and
        // simply gets true twice.
        rep ? r->AddBool(&msg, f, true) : r->SetBool(&msg, f, !f->default_value_bool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM: {
        const auto* e = f->enum_type();
        // Counts back from the last value. With three values, salt 0 picks index 2 and salt 1
        // picks index 1; the modulo keeps the index at 0 or above when there is only one value.
        const auto* v = e->value(e->value_count() - 1 - (salt % e->value_count()));
        rep ? r->AddEnum(&msg, f, v) : r->SetEnum(&msg, f, v);
        break;
    }
    case FieldDescriptor::CPPTYPE_STRING: {
        // The escaped bytes are one three-byte UTF-8 character, so text outside ASCII is covered
        // while string fields stay valid.
        std::string s = "v" + std::to_string(n) + "\xE6\xB0\x94";
        rep ? r->AddString(&msg, f, s) : r->SetString(&msg, f, s);
        break;
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: break;
    }
}

// Sets every field (repeated ones twice); nested records are filled to a
// small depth so recursive types end.
void FillAll(Message& msg, int depth)
{
    const Descriptor* d = msg.GetDescriptor();
    const Reflection* r = msg.GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        const int copies = f->is_repeated() ? 2 : 1;
        for (int c = 0; c < copies; ++c) {
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                // Only message fields stop here; scalars at depth 3 are still set. Without this
                // limit, a type that contains itself would recurse forever.
                if (depth >= 3)
                    break;
                Message* sub = f->is_repeated() ? r->AddMessage(&msg, f) : r->MutableMessage(&msg, f);
                FillAll(*sub, depth + 1);
            } else {
                SetScalar(msg, f, c);
            }
        }
    }
}

// Collects the top-level messages of each listed file. A type nested inside another is not listed
// by itself and is reached only as a field. A file that is not found records a failure and is
// skipped, so the others are still tested.
std::vector<const Descriptor*> AllMessages()
{
    std::vector<const Descriptor*> out;
    for (const auto& name : kPackageFiles) {
        const FileDescriptor* file = DescriptorPool::generated_pool()->FindFileByName(name);
        EXPECT_NE(file, nullptr) << name;
        if (!file)
            continue;
        for (int i = 0; i < file->message_type_count(); ++i)
            out.push_back(file->message_type(i));
    }
    return out;
}

TEST(RoundTripTest, EveryMessageWithEveryFieldSetSurvivesEncodeAndDecode)
{
    const auto messages = AllMessages();
    // Keeps the loop from passing on an empty or badly shortened list.
    ASSERT_GT(messages.size(), 150u);
    for (const Descriptor* d : messages) {
        SCOPED_TRACE(d->full_name());
        const Message* proto = MessageFactory::generated_factory()->GetPrototype(d);
        ASSERT_NE(proto, nullptr);
        std::unique_ptr<Message> original(proto->New());
        FillAll(*original, 0);
        // Also checks the filling: a required message field left unset at the depth limit would
        // make this false.
        EXPECT_TRUE(original->IsInitialized());

        std::string bytes;
        // The partial calls do not insist on required fields, so a gap there is reported by the
        // check above and does not end the test here.
        ASSERT_TRUE(original->SerializePartialToString(&bytes));
        std::unique_ptr<Message> decoded(proto->New());
        ASSERT_TRUE(decoded->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())));
        std::string diff;
        google::protobuf::util::MessageDifferencer differ;
        // The string must be attached before Compare, which writes the differences into it as it
        // runs.
        differ.ReportDifferencesToString(&diff);
        EXPECT_TRUE(differ.Compare(*original, *decoded)) << diff;
        // A message without fields rightly encodes to zero bytes. For the others, empty output
        // would mean that nothing had been filled in, and two empty messages would compare as
        // equal.
        if (d->field_count() > 0) {
            EXPECT_FALSE(bytes.empty());
        }
    }
}

} // namespace

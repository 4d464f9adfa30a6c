/*
 * Builds the header and notice rows that the lists have in common. Each call makes new row
 * objects, so two lists never share a row.
 */
#include "games/dozudazodUruzez/store/FixedRows.h"

#include "games/dozudazodUruzez/texts/TextHandler.h"

namespace dozu {
namespace {

ListItem notice(AInfoObject::Type type, int id)
{
    return std::make_shared<AInfoObject>(AInfoObject{id, type});
}

struct NoticeIds {
    int header;
    int invitation;
    int trademarks;
};

// The ids within one set differ, but the list and feedback sets share 8889 for the trademarks row.
constexpr NoticeIds listIds{77777, 8888, 8889};
constexpr NoticeIds detailsIds{77767, 8868, 8869};
constexpr NoticeIds feedbackIds{77778, 8890, 8889};

ListRows invitationToAuthors(NoticeIds ids)
{
    return {makeHeader(ACategoryObject::Type::Information, ids.header, TextHandler::text("information")),
            notice(AInfoObject::Type::InviteNewAuthors, ids.invitation),
            notice(AInfoObject::Type::Trademarks, ids.trademarks)};
}

} // namespace

std::shared_ptr<ACategoryObject> makeHeader(ACategoryObject::Type type, double id, const QString& label)
{
    // The count starts at 0; GroupedList raises it for each record that a collapsed header hides.
    return std::make_shared<ACategoryObject>(
        ACategoryObject{.category = label, .id = id, .type = type, .noSubElements = 0});
}

ListRows makeListNotices()
{
    return invitationToAuthors(listIds);
}

ListRows makeDetailsNotices()
{
    return invitationToAuthors(detailsIds);
}

ListRows makeFeedbackNotices()
{
    // The second id of the set goes to the feedback row here, as this block has no invitation.
    return {makeHeader(ACategoryObject::Type::Feedback, feedbackIds.header, TextHandler::text("optionsFeedback", 0)),
            notice(AInfoObject::Type::Feedback, feedbackIds.invitation),
            notice(AInfoObject::Type::Trademarks, feedbackIds.trademarks)};
}

} // namespace dozu

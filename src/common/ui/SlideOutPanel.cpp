/*
 * Taps, releases and the owner's calls meet in slideTo, which sets the state and then runs a tween
 * to that state's resting place. A drag moves the panel through the owner's callback and leaves
 * the state alone until the release. closeAtOnce passes through the same enter and arrive steps,
 * so the owner's start and end callbacks run there too.
 */
#include "common/ui/SlideOutPanel.h"

#include "common/ui/InertialDrag.h"
#include "platform/display/Sprite.h"

namespace dozu {

namespace {

constexpr double openingSeconds = 0.7;
constexpr double closingSeconds = 0.4;

} // namespace

SlideOutPanel::SlideOutPanel(DisplayObject& ribbon, Behaviour behaviour, State initial)
    : m_ribbon(ribbon)
    , m_behaviour(std::move(behaviour))
    , m_state(initial)
    , m_tap(ribbon, {.onRecognized = [this](QPointF) { toggle(); }})
    , m_drag(ribbon, {.onStep = [this](const TransformGesture::Step& step) { drag(step.offset); },
                      .onEnd =
                          [this](TransformGesture::Outcome outcome) {
                              // An end without a single drag step starts no slide; the exchange
                              // also clears the flag for the next gesture.
                              if (std::exchange(m_dragged, false))
                                  release(outcome);
                          }})
{
}

void SlideOutPanel::closeAtOnce()
{
    enter(State::Closed);
    m_behaviour.moveTo(m_behaviour.restingPlace(State::Closed));
    arrive();
}

void SlideOutPanel::release(TransformGesture::Outcome outcome)
{
    const bool opens = outcome == TransformGesture::Outcome::Cancelled ? isOpen() : m_behaviour.opensOnRelease();
    slideTo(opens ? State::Open : State::Closed);
}

void SlideOutPanel::slideTo(State state)
{
    enter(state);
    // Starting from the present position lets a slide turn round halfway without a jump.
    m_slide.start({.from = m_behaviour.position(),
                   .to = m_behaviour.restingPlace(state),
                   .seconds = state == State::Open ? openingSeconds : closingSeconds,
                   .easing = state == State::Open ? Easing::StrongOut : m_behaviour.closingEasing,
                   .onChange = m_behaviour.moveTo,
                   .onFinish = [this] { arrive(); }});
}

void SlideOutPanel::enter(State state)
{
    // closeAtOnce starts no new tween, so a slide left running would go on moving the panel and
    // call arrive again.
    m_slide.stop();
    m_state = state;
    if (m_behaviour.onSlideStart)
        m_behaviour.onSlideStart(state);
}

void SlideOutPanel::arrive() const
{
    if (m_behaviour.onSlideEnd)
        m_behaviour.onSlideEnd(m_state);
}

void SlideOutPanel::toggle()
{
    const bool opens = m_behaviour.opensOnTap ? m_behaviour.opensOnTap() : !isOpen();
    slideTo(opens ? State::Open : State::Closed);
}

void SlideOutPanel::drag(QPointF stageOffset)
{
    m_dragged = true;
    m_slide.stop();
    m_behaviour.onDrag(offsetIn(*m_ribbon.parent(), stageOffset));
}

} // namespace dozu

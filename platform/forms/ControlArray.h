#pragma once
// An indexed group of controls, as a VB control array: members are reached by
// their index, the indexes need not be contiguous, and one handler serves the
// whole group, receiving the index of the member that fired.
//
//     ControlArray<QPushButton> cmdAction;
//     cmdAction.add(3, new QPushButton(tr("R&estart Word"), panel));
//     cmdAction.onClick([this](int index) { cmdAction_Click(index); });
//
// Any other event of the members is connected by its signal, for example
// the arrows of a group of spin controls:
//
//     UpDown.on(&forms::UpDown::upClick, [this](int index) { UpDown_UpClick(index); });
#include "platform/automation/Error.h"
#include "platform/forms/ControlEvents.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quillo::forms {

template <class T>
class ControlArray {
public:
    using IndexHandler = std::function<void(int index)>;

    explicit ControlArray(QString name = {}) : name_(std::move(name)) {}
    // The members' events stop reaching the group's handlers: a form's
    // controls outlive the form's own members while the form is destroyed
    // (the focus leaving a box then is no LostFocus of the form).
    ~ControlArray() { *alive_ = false; }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Adds a member; a handler already connected to the group serves it too.
    void add(int index, T* control)
    {
        members_[index] = control;
        if (clickHandler_)
            connectClick(index, control);
        if (changeHandler_)
            connectChange(index, control);
        for (const auto& connector : connectors_)
            connector(index, control);
    }

    bool contains(int index) const { return members_.count(index) != 0 && members_.at(index); }

    // The member with this index; VB's error 340 when there is none.
    T* operator()(int index) const
    {
        if (!contains(index))
            throw Error(340, QStringLiteral("Control array element '%1' doesn't exist").arg(index), name_);
        return members_.at(index);
    }

    QList<int> indexes() const
    {
        QList<int> out;
        for (const auto& [index, control] : members_)
            if (control)
                out.append(index);
        return out;
    }
    int count() const { return indexes().size(); }
    int lBound() const { return indexes().value(0, 0); }
    int uBound() const
    {
        auto all = indexes();
        return all.isEmpty() ? 0 : all.last();
    }
    const QString& name() const { return name_; }

    // The group's Click handler (see ControlEvents.h for when it runs).
    void onClick(IndexHandler handler)
    {
        clickHandler_ = std::move(handler);
        for (const auto& [index, control] : members_)
            if (control)
                connectClick(index, control);
    }

    // The group's Change handler.
    void onChange(IndexHandler handler)
    {
        changeHandler_ = std::move(handler);
        for (const auto& [index, control] : members_)
            if (control)
                connectChange(index, control);
    }

    // The group's GotFocus and LostFocus handlers.
    void onGotFocus(IndexHandler handler) { eachMember(&forms::onGotFocus, std::move(handler)); }
    void onLostFocus(IndexHandler handler) { eachMember(&forms::onLostFocus, std::move(handler)); }

    // A handler for one signal of every member, present and future; the
    // signal's own arguments are not passed on.
    template <class Signal>
    void on(Signal signal, IndexHandler handler)
    {
        auto shared = std::make_shared<IndexHandler>(std::move(handler));
        Connector connector = [signal, shared, alive = alive_](int index, T* control) {
            QObject::connect(control, signal, control, [shared, alive, index] {
                if (*alive)
                    (*shared)(index);
            });
        };
        for (const auto& [index, control] : members_)
            if (control)
                connector(index, control);
        connectors_.push_back(std::move(connector));
    }

private:
    using Connector = std::function<void(int index, T* control)>;

    // Connects a handler to every member, present and future, through a
    // connecting function such as onGotFocus.
    void eachMember(void (*connect)(QWidget*, Handler), IndexHandler handler)
    {
        auto shared = std::make_shared<IndexHandler>(std::move(handler));
        Connector connector = [connect, shared, alive = alive_](int index, T* control) {
            connect(control, [shared, alive, index] {
                if (*alive)
                    (*shared)(index);
            });
        };
        for (const auto& [index, control] : members_)
            if (control)
                connector(index, control);
        connectors_.push_back(std::move(connector));
    }

    // Groups of labels or lines have no handlers; only kinds that have one
    // connect it.
    void connectClick(int index, T* control)
    {
        if constexpr (requires { forms::onClick(control, Handler{}); })
            forms::onClick(control, [this, alive = alive_, index] {
                if (*alive && clickHandler_)
                    clickHandler_(index);
            });
    }
    void connectChange(int index, T* control)
    {
        if constexpr (requires { forms::onChange(control, Handler{}); })
            forms::onChange(control, [this, alive = alive_, index] {
                if (*alive && changeHandler_)
                    changeHandler_(index);
            });
    }

    QString name_;
    std::map<int, QPointer<T>> members_;
    IndexHandler clickHandler_;
    IndexHandler changeHandler_;
    std::vector<Connector> connectors_;
    // Shared with every connection: false once the group is destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillo::forms
